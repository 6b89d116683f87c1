// Stored keys. Every key of the key-value store carries the "zelo" prefix
// except the backend's own meta record.
export const META_KEY = "zelo_meta";
export const ACCOUNTS_KEY = "zelo_accounts";
export const BACKEND_META_KEY = "backend_meta";
export const SCHEMA_VERSION = 1;

export type AccountDataKind = "artifacts" | "presets" | "kumi" | "pages";

/** Order in which an account's keys are read, and removed. */
export const ACCOUNT_DATA_KINDS: readonly AccountDataKind[] = ["artifacts", "presets", "kumi", "pages"];

export function accountKey(kind: AccountDataKind, accountId: number): string {
  return `zelo_account_${kind}_${accountId}`;
}

/** Legacy page-local keys and the key of account 1 that each one moves to, in migration order. */
export const LEGACY_KEYS: readonly (readonly [string, string])[] = [
  ["artifacts", accountKey("artifacts", 1)],
  ["kumi2", accountKey("kumi", 1)],
  ["presets5", accountKey("presets", 1)],
];

export const LANGUAGE_KEY = "zelo-lang";
