// Texts shown to the user by the storage layer, exactly as they must appear.
export const INCONSISTENT_MESSAGE =
  "由于未知原因，本地目录与浏览器存储状态不一致，已停止与本地目录同步。\n你可以手动重新同步。\nDue to an unknown reason, local directory is inconsistent with the browser storage, synchronization has been stopped.\nYou can restart synchronization manually.";

export const CONFLICT_MESSAGE = "本地目录已被外部程序修改，已停止与本地目录同步。\n你可以手动重新同步。";

/** A directory whose last sync was cut short holds a part of the data: it never becomes the base. */
export const INCOMPLETE_DIRECTORY =
  "所选目录中的数据不完整（上次同步被中断），不能以它为准；请以浏览器存储为准重新同步。\nThe chosen directory holds an incomplete copy (its last sync was interrupted) and cannot be the base; sync based on the browser storage instead.";

export const NOT_CONNECTED = "file backend is not connected";
export const NOT_CONNECTED_ALL_WRITTEN = "The file backend is not connected";

/** Shown when a stored value cannot be read; the raw value is kept under `backupKey`. */
export function unreadableMessage(key: string, backupKey: string, reason: string): string {
  return `无法读取已保存的数据 ${key}（${reason}），原数据已备份到 ${backupKey}。\nStored data ${key} could not be read (${reason}); the original was kept under ${backupKey}.`;
}

export function saveFailedMessage(key: string, reason: string): string {
  return `保存失败 / Saving failed: ${key} (${reason})`;
}

/** The store itself could not be opened (an unwritable or broken data directory): nothing is loaded or written. */
export function storageUnreachableMessage(reason: string): string {
  return `无法打开已保存的数据（${reason}），可能是数据目录不可写。数据未加载，所做的更改不会被保存。\nThe stored data could not be opened (${reason}); the data directory may not be writable. Nothing was loaded, and changes will not be saved.`;
}

export function notSavedMessage(key: string, reason: string): string {
  return `未保存 / Not saved: ${key} (${reason})`;
}
