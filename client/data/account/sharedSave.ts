import { diag } from "../log";
import { notifier } from "../notifier";
import { plainCopy } from "../plainCopy";
import { ACCOUNT_DATA_KINDS, accountKey, type AccountDataKind } from "../storage/keys";
import { saveFailedMessage } from "../storage/messages";
import type { DataContext } from "./context";
import { mergeStored } from "./recordForms";

/** What a key held when this tab last read or wrote it: the text to notice other tabs' writes, the value to merge from. */
export interface SeenValue {
  text: string;
  base: unknown;
}

function store(ctx: DataContext, kind: AccountDataKind) {
  return kind === "artifacts" ? ctx.artifacts : kind === "presets" ? ctx.presets : ctx.kumi;
}

/** After loading `kind` from `stored`: later saves merge other tabs' changes made since. */
export function markSeen(ctx: DataContext, kind: AccountDataKind, stored: unknown): void {
  const key = accountKey(kind, ctx.accounts.state.currentAccountId);
  ctx.seen.set(key, { text: JSON.stringify(stored), base: store(ctx, kind).savedForm() });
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
      let value: unknown = s.savedForm();
      let text = JSON.stringify(value);
      const storedText = stored.readable ? JSON.stringify(stored.value) : null;
      const seen = ctx.seen.get(key);
      // An absent key (storage cleared, account removed) is no change to merge: the content here is written again.
      if (seen && storedText !== null && stored.value !== null && storedText !== seen.text) {
        value = mergeStored(kind, seen.base, value, stored.value);
        const merged = JSON.stringify(value);
        if (merged !== text) {
          // Copied: the store changes its records in place, the merge base must not change with them.
          s.init(plainCopy(value));
          text = merged;
        }
      }
      if (text === storedText) {
        ctx.seen.set(key, { text, base: value });
        return undefined;
      }
      next = { text, base: value };
      return value;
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
