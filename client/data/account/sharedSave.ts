import { diag } from "../log";
import { notifier } from "../notifier";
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
  return kind === "artifacts" ? ctx.artifacts : kind === "presets" ? ctx.presets : ctx.kumi;
}

/** The content to write, serialised at once (the artifacts without copying them first). */
function content(ctx: DataContext, kind: AccountDataKind): unknown {
  return kind === "artifacts" ? ctx.artifacts.storedForm() : store(ctx, kind).savedForm();
}

/** After loading `kind` from `stored`: later saves merge other tabs' changes made since. */
export function markSeen(ctx: DataContext, kind: AccountDataKind, stored: unknown): void {
  const key = accountKey(kind, ctx.accounts.state.currentAccountId);
  ctx.seen.set(key, { text: JSON.stringify(stored), baseText: JSON.stringify(content(ctx, kind)) });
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
  return ctx.backend.updateItem(
    key,
    (stored) => {
      next = null;
      // The stores hold another account's records now: this request is void.
      if (ctx.accounts.state.currentAccountId !== id || ctx.loading.value || !ctx.writable.value) return undefined;
      const s = store(ctx, kind);
      let text = JSON.stringify(content(ctx, kind));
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
