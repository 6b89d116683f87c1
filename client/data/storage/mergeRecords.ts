/**
 * Three-way merge of keyed record lists: `base` is what this tab last read or
 * wrote, `ours` what it holds now, `theirs` what another tab stored meanwhile.
 * A record changed on one side only takes that side's state (removal included);
 * changed on both, `combine` decides (ours by default). A record one side
 * removed and the other changed is kept: nothing a user did is lost silently.
 * Order: ours, then records only the other side added, in its order.
 */
export function mergeKeyed<T>(
  base: readonly T[],
  ours: readonly T[],
  theirs: readonly T[],
  keyOf: (item: T) => string,
  combine: (base: T, ours: T, theirs: T) => T = (_b, o) => o,
): T[] {
  const index = (list: readonly T[]) => new Map(list.map((item) => [keyOf(item), item] as const));
  const b = index(base);
  const t = index(theirs);
  const text = new Map<T, string>();
  const same = (x: T, y: T) => {
    const tx = text.get(x) ?? JSON.stringify(x);
    const ty = text.get(y) ?? JSON.stringify(y);
    text.set(x, tx);
    text.set(y, ty);
    return tx === ty;
  };
  const out: T[] = [];
  const inOurs = new Set<string>();
  for (const o of ours) {
    const k = keyOf(o);
    inOurs.add(k);
    const was = b.get(k);
    const now = t.get(k);
    if (was === undefined || now === undefined) {
      // Ours alone added it, or they removed it: it stays unless ours is unchanged.
      if (was !== undefined && same(o, was)) continue;
      out.push(o);
    } else if (same(o, was)) out.push(now);
    else if (same(now, was)) out.push(o);
    else out.push(combine(was, o, now));
  }
  for (const th of theirs) {
    const k = keyOf(th);
    if (inOurs.has(k)) continue;
    const was = b.get(k);
    // Added by them, or removed by us after they changed it.
    if (was === undefined || !same(th, was)) out.push(th);
  }
  return out;
}

/** Three-way merge of a list of ids (a folder's children): both sides' additions and removals. */
export function mergeIdLists<K>(base: readonly K[], ours: readonly K[], theirs: readonly K[]): K[] {
  const b = new Set(base);
  const o = new Set(ours);
  const t = new Set(theirs);
  const out = ours.filter((id) => !(b.has(id) && !t.has(id)));
  for (const id of theirs) if (!o.has(id) && !b.has(id)) out.push(id);
  return out;
}
