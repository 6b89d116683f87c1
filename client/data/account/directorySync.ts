import type { BackendMeta } from "../storage/meta";
import type { SyncBase } from "../storage/backend";
import type { DataContext } from "./context";
import { loadAccounts } from "./loadAccount";

export interface DirectoryChoice {
  local: BackendMeta | null;
  file: BackendMeta | null;
  /** The directory holds a sync that was cut short: it is shown as such and cannot be the base. */
  incomplete: boolean;
}

/** Pick a mirror directory; the two metas let the user choose the base. Null when cancelled. */
export async function chooseDirectory(ctx: DataContext): Promise<DirectoryChoice | null> {
  const metas = await ctx.backend.prompt();
  if (!metas) return null;
  return { local: metas[0], file: metas[1], incomplete: ctx.backend.fileBackend.incomplete };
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
