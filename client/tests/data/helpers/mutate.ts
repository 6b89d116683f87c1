/** Random damage to a sound file, for tests of what an import does with it. */

/** A small seeded generator, so that a failure is reproducible from its seed. */
export function generator(seed: number): () => number {
  let s = seed >>> 0 || 1;
  return () => {
    s ^= s << 13;
    s ^= s >>> 17;
    s ^= s << 5;
    return (s >>> 0) / 2 ** 32;
  };
}

export const JUNK: unknown[] = [null, true, false, 0, -1, 1.5, 91, 1e308, -1e308, "", "x", "NoConfig", [], [1], {}, { a: 1 }, "__proto__"];

/** Every path to a value inside `v` (objects and lists). */
export function paths(v: unknown, at: (string | number)[] = [], out: (string | number)[][] = []): (string | number)[][] {
  out.push(at);
  if (Array.isArray(v)) v.forEach((x, i) => paths(x, [...at, i], out));
  else if (typeof v === "object" && v !== null) for (const [k, x] of Object.entries(v)) paths(x, [...at, k], out);
  return out;
}

/** One to three changes in place: a value replaced with junk, or an object's member deleted. */
export function mutate(file: unknown, next: () => number): void {
  for (let n = 1 + Math.floor(next() * 3); n > 0; n--) {
    const all = paths(file).filter((p) => p.length > 0);
    const path = all[Math.floor(next() * all.length)]!;
    let parent: any = file;
    for (const k of path.slice(0, -1)) parent = parent[k];
    const last = path[path.length - 1]!;
    if (next() < 0.2 && !Array.isArray(parent)) delete parent[last];
    else parent[last] = JSON.parse(JSON.stringify(JUNK[Math.floor(next() * JUNK.length)]));
  }
}
