import { diag } from "../log";
import { notifier } from "../notifier";
import { ACCOUNTS_KEY, ACCOUNT_DATA_KINDS, accountKey, type AccountDataKind } from "../storage/keys";
import { unreadableMessage } from "../storage/messages";
import type { DataContext } from "./context";
import { markSeen } from "./sharedSave";

/**
 * Keep the raw value of a key that cannot be read under a backup key before
 * anything can overwrite it, and tell the user.
 */
async function keepUnreadable(ctx: DataContext, key: string, reason: string): Promise<void> {
  const backupKey = `${key}_unreadable_${Date.now()}`;
  diag().error("stored value unreadable:", key, reason);
  try {
    await ctx.backend.setItem(backupKey, await ctx.backend.localBackend.getRaw(key));
  } catch (e) {
    diag().error("keeping a copy of", key, "failed:", e);
  }
  notifier().error(unreadableMessage(key, backupKey, reason));
}

/**
 * Read `key` into a store; a value the store refuses leaves it empty and is kept aside.
 * Returns the JSON text of the value read, taken before the store brings its
 * records up to date in place (that text is what storage holds), or undefined
 * when it could not be read.
 */
async function loadInto(ctx: DataContext, key: string, init: (value: unknown) => { malformed: number } | void): Promise<string | undefined> {
  let value: unknown = null;
  try {
    value = await ctx.backend.getItem(key);
  } catch (e) {
    await keepUnreadable(ctx, key, (e as Error).message);
    init(null);
    return undefined;
  }
  const text = JSON.stringify(value);
  try {
    const report = init(value);
    if (report && report.malformed > 0) await keepUnreadable(ctx, key, `${report.malformed} broken records left out`);
  } catch (e) {
    await keepUnreadable(ctx, key, (e as Error).message);
    init(null);
    return undefined;
  }
  return text;
}

const nextTurn = () => new Promise<void>((resolve) => setTimeout(resolve, 0));

export async function loadAccountData(ctx: DataContext): Promise<void> {
  ctx.loading.value = true;
  try {
    const id = ctx.accounts.state.currentAccountId;
    const inits: Record<AccountDataKind, (v: unknown) => { malformed: number } | void> = {
      artifacts: (v) => ctx.artifacts.init(v),
      presets: (v) => ctx.presets.init(v),
      kumi: (v) => ctx.kumi.init(v),
      pages: (v) => ctx.pages.init(v),
    };
    ctx.seen.clear();
    for (const kind of ACCOUNT_DATA_KINDS) {
      const storedText = await loadInto(ctx, accountKey(kind, id), inits[kind]);
      if (storedText !== undefined) markSeen(ctx, kind, storedText);
    }
    // The savers fire after the stores settle; they must still see the flag.
    await nextTurn();
  } finally {
    ctx.loading.value = false;
  }
}

export async function loadAccounts(ctx: DataContext): Promise<void> {
  ctx.loading.value = true;
  await loadInto(ctx, ACCOUNTS_KEY, (v) => ctx.accounts.init(v));
  await loadAccountData(ctx);
}
