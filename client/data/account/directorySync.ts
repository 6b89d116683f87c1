import type { BackendMeta } from "../storage/meta";
import type { SyncBase } from "../storage/backend";
import type { DataContext } from "./context";
import { loadAccounts } from "./loadAccount";

/** Pick a mirror directory; the two metas let the user choose the base. Null when cancelled. */
export function chooseDirectory(ctx: DataContext): Promise<[BackendMeta | null, BackendMeta | null] | null> {
  return ctx.backend.prompt();
}

/** Make both sides equal from `base` and start mirroring; a directory base reloads the stores. */
export async function syncDirectory(ctx: DataContext, base: SyncBase): Promise<void> {
  try {
    await ctx.backend.sync(base);
    if (base === "file") await loadAccounts(ctx);
    ctx.accounts.state.syncStatus = "synced";
  } catch (e) {
    ctx.backend.disconnectFileBackend();
    throw e;
  }
}
