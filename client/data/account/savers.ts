import { effectScope, watch } from "vue";
import { diag } from "../log";
import { notifier } from "../notifier";
import { ACCOUNTS_KEY, accountKey, type AccountDataKind } from "../storage/keys";
import { saveFailedMessage } from "../storage/messages";
import type { DataContext } from "./context";

function reportFailure(key: string) {
  return (e: unknown) => {
    diag().error("saving", key, "failed:", e);
    notifier().error(saveFailedMessage(key, e instanceof Error ? e.message : String(e)));
  };
}

function saveAccountData(ctx: DataContext, kind: AccountDataKind, value: unknown): void {
  if (ctx.loading.value || !ctx.writable.value) return;
  const key = accountKey(kind, ctx.accounts.state.currentAccountId);
  void ctx.backend.setItem(key, value).catch(reportFailure(key));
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
    watch(
      () => ctx.artifacts.artifactsByPosition.value,
      () => saveAccountData(ctx, "artifacts", ctx.artifacts.savedForm()),
      { deep: true },
    );
    watch(
      () => ctx.kumi.state.kumi,
      () => saveAccountData(ctx, "kumi", ctx.kumi.savedForm()),
      { deep: true },
    );
    watch(
      () => ctx.presets.state.presets,
      () => saveAccountData(ctx, "presets", ctx.presets.savedForm()),
      { deep: true },
    );
    // The account list is written whatever the loading flag says.
    watch(
      () => [ctx.accounts.state.currentAccountId, ctx.accounts.state.allAccounts],
      () => {
        if (!ctx.writable.value) return;
        void ctx.backend.setItem(ACCOUNTS_KEY, ctx.accounts.record()).catch(reportFailure(ACCOUNTS_KEY));
      },
      { deep: true },
    );
  });
  return () => scope.stop();
}
