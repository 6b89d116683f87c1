import { effectScope, watch } from "vue";
import { ACCOUNTS_KEY, accountKey, type AccountDataKind } from "../storage/keys";
import { notifier } from "../notifier";
import { notSavedMessage } from "../storage/messages";
import type { DataContext } from "./context";
import { reportSaveFailure as reportFailure, saveShared } from "./sharedSave";

/** A change that cannot be written is never dropped silently when the store is out of reach. */
function tellNotSaved(ctx: DataContext, key: string): void {
  if (ctx.unreachable.reason !== null) notifier().error(notSavedMessage(key, ctx.unreachable.reason));
}

function saveAccountData(ctx: DataContext, kind: AccountDataKind): void {
  if (ctx.loading.value) return;
  const key = accountKey(kind, ctx.accounts.state.currentAccountId);
  if (!ctx.writable.value) return tellNotSaved(ctx, key);
  // The value is taken when the write's turn comes, merged with other tabs' changes.
  void saveShared(ctx, kind).catch(reportFailure(key));
  const accounts = ctx.accounts.state;
  if (accounts.syncStatus === "synced") {
    accounts.syncStatus = "syncing";
    void ctx.backend.allReady().then(
      () => {
        if (accounts.syncStatus === "syncing") accounts.syncStatus = "synced";
      },
      () => undefined,
    );
  }
}

/** Write every change of a store back to storage. Returns the function that stops the savers. */
export function installSavers(ctx: DataContext): () => void {
  const scope = effectScope(true);
  scope.run(() => {
    // Every change of the collection goes through the store, which counts them:
    // cheaper than walking thousands of records for each.
    watch(
      () => ctx.artifacts.state.revision,
      () => saveAccountData(ctx, "artifacts"),
    );
    watch(
      () => ctx.kumi.state.kumi,
      () => saveAccountData(ctx, "kumi"),
      { deep: true },
    );
    watch(
      () => ctx.presets.state.presets,
      () => saveAccountData(ctx, "presets"),
      { deep: true },
    );
    // Pages put a new copy of their state, never change one in place.
    watch(
      () => ctx.pages.state.pages,
      () => saveAccountData(ctx, "pages"),
      { deep: 1 },
    );
    // The account list is written whatever the loading flag says.
    watch(
      () => [ctx.accounts.state.currentAccountId, ctx.accounts.state.allAccounts],
      () => {
        if (!ctx.writable.value) return tellNotSaved(ctx, ACCOUNTS_KEY);
        void ctx.backend.setItem(ACCOUNTS_KEY, ctx.accounts.record()).catch(reportFailure(ACCOUNTS_KEY));
      },
      { deep: true },
    );
  });
  return () => scope.stop();
}
