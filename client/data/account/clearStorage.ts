import type { DataContext } from "./context";

export const CLEAR_CONFIRM_TEXT = "Confirm clear local storage?";

/**
 * Settings page "Clear local storage" (after confirmation): empty the page-local
 * string store and the key-value store. The stores in memory keep their content.
 */
export async function clearLocalStorage(ctx: DataContext): Promise<void> {
  // Writes still queued would otherwise land after the clearing.
  await ctx.backend.allReady();
  if (ctx.backend.fileBackend.connected()) ctx.backend.disconnectFileBackend();
  ctx.pageStorage.clear();
  // What this tab read is gone: its next saves write its content whole.
  ctx.seen.clear();
  await ctx.backend.localBackend.clear();
}
