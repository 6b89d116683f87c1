import { nextTick } from "vue";
import { ACCOUNT_DATA_KINDS, accountKey } from "../storage/keys";
import type { DataContext } from "./context";
import { loadAccountData } from "./loadAccount";

/** Switch to another account once every queued write of the current one has landed. */
export async function switchAccount(ctx: DataContext, id: number): Promise<void> {
  if (!ctx.accounts.state.allAccounts.some((a) => a.id === id)) return;
  // Savers of changes made just before the switch run now, still under the old id.
  await nextTick();
  await ctx.backend.allReady();
  ctx.accounts.state.currentAccountId = id;
  await loadAccountData(ctx);
}

/** Remove an account and its data; the current account is refused silently. */
export async function removeAccount(ctx: DataContext, id: number): Promise<void> {
  const s = ctx.accounts.state;
  if (id === s.currentAccountId || !s.allAccounts.some((a) => a.id === id)) return;
  s.allAccounts = s.allAccounts.filter((a) => a.id !== id);
  for (const kind of ACCOUNT_DATA_KINDS) await ctx.backend.removeItem(accountKey(kind, id));
}
