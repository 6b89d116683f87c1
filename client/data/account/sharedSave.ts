import { diag } from "../log";
import { notifier } from "../notifier";
import { PAGE_PACE, pacer, type Pace } from "../pace";
import { plainCopy } from "../plainCopy";
import { ACCOUNT_DATA_KINDS, accountKey, type AccountDataKind } from "../storage/keys";
import { saveFailedMessage } from "../storage/messages";
import { JsonText } from "../storage/side";
import type { DataContext } from "./context";
import { mergeStored } from "./recordForms";

/**
 * What a key held when this tab last read or wrote it: the stored text, to
 * notice other tabs' writes, and the text of this tab's content then, to merge
 * from (kept as text: the store changes its records in place).
 */
export interface SeenValue {
  text: string;
  baseText: string;
}

function store(ctx: DataContext, kind: AccountDataKind) {
  return kind === "artifacts" ? ctx.artifacts : kind === "presets" ? ctx.presets : kind === "pages" ? ctx.pages : ctx.kumi;
}

/** The content to write, serialised at once (the artifacts without copying them first). */
function content(ctx: DataContext, kind: AccountDataKind): unknown {
  return kind === "artifacts" ? ctx.artifacts.storedForm() : store(ctx, kind).savedForm();
}

/** From this many artifacts on, the collection is serialised in slices before its save. */
const SLICED_SAVE_FROM = 500;

/** `JSON.stringify` of a by-slot record, one record per step, so that the page draws in between. */
export async function serialiseInSlices(bySlot: Record<string, readonly unknown[]>, pace: Pace = PAGE_PACE): Promise<string> {
  const step = pacer(pace);
  const parts: string[] = [];
  for (const [slot, records] of Object.entries(bySlot)) {
    const texts: string[] = [];
    for (const r of records) {
      texts.push(JSON.stringify(r));
      await step();
    }
    parts.push(`${JSON.stringify(slot)}:[${texts.join(",")}]`);
  }
  return `{${parts.join(",")}}`;
}

/**
 * After loading `kind` from stored text `storedText`: later saves merge other
 * tabs' changes made since. The text must be the stored one, not the loaded
 * records after the store brought them up to date, or the first save would
 * take the store's own update for another tab's change (and keep what this tab
 * deleted since).
 */
export function markSeen(ctx: DataContext, kind: AccountDataKind, storedText: string): void {
  const key = accountKey(kind, ctx.accounts.state.currentAccountId);
  ctx.seen.set(key, { text: storedText, baseText: JSON.stringify(content(ctx, kind)) });
}

export function reportSaveFailure(key: string) {
  return (e: unknown) => {
    diag().error("saving", key, "failed:", e);
    notifier().error(saveFailedMessage(key, e instanceof Error ? e.message : String(e)));
  };
}

/**
 * Write a store of the current account without erasing what another tab wrote
 * meanwhile: if the stored value changed since this tab last saw it, the two
 * are merged record by record, the store takes the merged content, and that is
 * written. Nothing is written when the stored value is already the same.
 */
export function saveShared(ctx: DataContext, kind: AccountDataKind): Promise<void> {
  const id = ctx.accounts.state.currentAccountId;
  const key = accountKey(kind, id);
  let next: SeenValue | null = null;
  // The stores hold another account's records now, or are being filled: the request is void.
  const void_ = () => ctx.accounts.state.currentAccountId !== id || ctx.loading.value || !ctx.writable.value;
  return ctx.backend.updateItem(
    key,
    async (stored) => {
      next = null;
      if (void_()) return undefined;
      // A large collection's text is made between frames; it is used if nothing changed meanwhile.
      let early: string | null = null;
      if (kind === "artifacts" && ctx.artifacts.artifactsCount.value >= SLICED_SAVE_FROM) {
        const revision = ctx.artifacts.state.revision;
        const sliced = await serialiseInSlices(ctx.artifacts.storedForm());
        // The comparison and the write below take a task of their own.
        await PAGE_PACE.pause();
        if (void_()) return undefined;
        if (revision === ctx.artifacts.state.revision) early = sliced;
      }
      const s = store(ctx, kind);
      let text = early ?? JSON.stringify(content(ctx, kind));
      const seen = ctx.seen.get(key);
      // An absent key (storage cleared, account removed) is no change to merge: the content here is written again.
      if (seen && stored.text !== "null" && stored.text !== seen.text) {
        let theirs: unknown;
        try {
          theirs = stored.value();
        } catch (e) {
          // Not readable: nothing of it can be kept; the content here replaces it.
          diag().error("stored value of", key, "unreadable at save:", e);
        }
        if (theirs !== undefined) {
          const merged = mergeStored(kind, JSON.parse(seen.baseText), JSON.parse(text), theirs);
          const mergedText = JSON.stringify(merged);
          if (mergedText !== text) {
            // Copied: the store changes its records in place, the value written must not change with them.
            s.init(plainCopy(merged));
            text = mergedText;
          }
        }
      }
      if (text === stored.text) {
        ctx.seen.set(key, { text, baseText: text });
        return undefined;
      }
      next = { text, baseText: text };
      return new JsonText(text);
    },
    () => {
      if (!next) return;
      ctx.seen.set(key, next);
      ctx.tabs.post({ key });
    },
  );
}

/** Take in what other tabs write to the current account's keys, merged with this tab's unsaved changes. */
export function followOtherTabs(ctx: DataContext): () => void {
  return ctx.tabs.listen(({ key }) => {
    if (!ctx.writable.value || ctx.loading.value) return;
    const kind = ACCOUNT_DATA_KINDS.find((k) => accountKey(k, ctx.accounts.state.currentAccountId) === key);
    if (kind) void saveShared(ctx, kind).catch(reportSaveFailure(key));
  });
}
