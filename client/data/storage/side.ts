import type { BackendMeta } from "./meta";

export type Entry = [key: string, value: unknown];
export type Content = [entries: Entry[], meta: BackendMeta | null];

/** One side of the storage: the page's key-value store or the mirror directory. */
export interface StorageSide {
  getItem(key: string): Promise<unknown>;
  setItem(key: string, value: unknown, meta: BackendMeta): Promise<void>;
  removeItem(key: string, meta: BackendMeta): Promise<void>;
  getMeta(): Promise<BackendMeta | null>;
  exportContent(): Promise<Content>;
  importContent(entries: Entry[], meta: BackendMeta | null): Promise<void>;
}

/** Stored values are structured values; a string read back is JSON text of one. */
export function parseStored(key: string, value: unknown): unknown {
  if (typeof value !== "string") return value;
  try {
    return JSON.parse(value);
  } catch (e) {
    throw new Error(`stored value of "${key}" is text that is not JSON: ${(e as Error).message}`);
  }
}

/**
 * A value handed to storage already serialised: a large record list is stored
 * as its JSON text (read back by `parseStored`), which the store takes without
 * walking thousands of objects on the page thread.
 */
export class JsonText {
  constructor(readonly text: string) {}
}

/** The JSON text of a raw stored value (a stored string is JSON text already). */
export function storedText(raw: unknown): string {
  return typeof raw === "string" ? raw : JSON.stringify(raw === undefined ? null : raw);
}
