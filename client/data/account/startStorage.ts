import { diag } from "../log";
import { notifier } from "../notifier";
import { ACCOUNTS_KEY, LEGACY_KEYS, META_KEY, SCHEMA_VERSION } from "../storage/keys";
import { storageUnreachableMessage } from "../storage/messages";
import { defaultAccountsRecord } from "./accountStore";
import type { DataContext } from "./context";
import { loadAccounts } from "./loadAccount";
import { installSavers } from "./savers";
import { followOtherTabs } from "./sharedSave";

export function unsupportedSchemaMessage(found: unknown): string {
  return `存储的数据版本（${JSON.stringify(found)}）不受本版本支持，数据未加载，也不会被改写。\nThe stored data has a version (${JSON.stringify(found)}) this program does not support; it was not loaded and will not be written.`;
}

/** Move the page-local keys of the oldest versions to account 1; the old keys stay. */
export async function migrateLegacyStorage(ctx: DataContext): Promise<void> {
  await ctx.backend.setItem(ACCOUNTS_KEY, defaultAccountsRecord());
  for (const [legacy, key] of LEGACY_KEYS) {
    const text = ctx.pageStorage.getItem(legacy);
    let value: unknown = null;
    if (text !== null) {
      try {
        value = JSON.parse(text);
      } catch (e) {
        // The legacy key is left in place, so nothing is lost.
        diag().error("legacy key", legacy, "is not JSON:", e);
        notifier().error(`旧版数据 ${legacy} 无法读取，已保留原样 / Old data "${legacy}" could not be read and was left as it is`);
      }
    }
    await ctx.backend.setItem(key, value);
  }
}

/**
 * Start-up: schema check, one-time migration, loading of the current account,
 * then the savers. Returns the function that stops the savers.
 */
export async function startStorage(ctx: DataContext): Promise<() => void> {
  let meta: unknown;
  try {
    meta = await ctx.backend.getItem(META_KEY);
  } catch (e) {
    // Not a version question: the store cannot be reached (unwritable data directory, full disk).
    const reason = e instanceof Error ? e.message || e.name : String(e);
    ctx.writable.value = false;
    ctx.unreachable.reason = reason;
    notifier().error(storageUnreachableMessage(reason));
  }
  if (ctx.unreachable.reason !== null) {
    // Nothing read, so nothing may be written over what is there.
  } else if (meta === null) {
    await migrateLegacyStorage(ctx);
    // Stamped last: a migration cut short runs again at the next start.
    await ctx.backend.setItem(META_KEY, { version: SCHEMA_VERSION });
    await loadAccounts(ctx);
  } else if ((meta as { version?: unknown }).version === SCHEMA_VERSION) {
    await loadAccounts(ctx);
  } else {
    // Data of another version: leave the stores empty and never write over it.
    ctx.writable.value = false;
    notifier().error(unsupportedSchemaMessage(meta));
  }
  ctx.backend.on("cancelFileBackend", () => {
    ctx.accounts.state.syncStatus = "no sync";
  });
  const stopSavers = installSavers(ctx);
  const stopFollowing = followOtherTabs(ctx);
  return () => {
    stopSavers();
    stopFollowing();
  };
}
