import { openDB, type IDBPDatabase } from "idb";
import { BACKEND_META_KEY } from "./keys";
import { isBackendMeta, type BackendMeta } from "./meta";
import { JsonText, parseStored, type Content, type Entry, type StorageSide } from "./side";

const STORE = "keyval";

/** The page runtime's persistent key-value store (IndexedDB), values kept as structured values. */
export class LocalBackend implements StorageSide {
  private db: Promise<IDBPDatabase> | null = null;

  constructor(private readonly dbName = "zelo") {}

  private open(): Promise<IDBPDatabase> {
    this.db ??= openDB(this.dbName, 1, {
      upgrade(db) {
        db.createObjectStore(STORE);
      },
    });
    return this.db;
  }

  async getItem(key: string): Promise<unknown> {
    const value = await (await this.open()).get(STORE, key);
    return value === undefined ? null : parseStored(key, value);
  }

  /** The raw stored value, unparsed; used to keep a copy of a value that cannot be read. */
  async getRaw(key: string): Promise<unknown> {
    const value = await (await this.open()).get(STORE, key);
    return value === undefined ? null : value;
  }

  async setItem(key: string, value: unknown, meta: BackendMeta): Promise<void> {
    // One transaction: the value and its stamp land together or not at all.
    const tx = (await this.open()).transaction(STORE, "readwrite");
    const stored = value instanceof JsonText ? value.text : value;
    await Promise.all([tx.store.put(stored, key), tx.store.put(meta, BACKEND_META_KEY), tx.done]);
  }

  async removeItem(key: string, meta: BackendMeta): Promise<void> {
    const tx = (await this.open()).transaction(STORE, "readwrite");
    await Promise.all([tx.store.delete(key), tx.store.put(meta, BACKEND_META_KEY), tx.done]);
  }

  async getMeta(): Promise<BackendMeta | null> {
    const value = await this.getItem(BACKEND_META_KEY);
    return isBackendMeta(value) ? value : null;
  }

  async exportContent(): Promise<Content> {
    const db = await this.open();
    const tx = db.transaction(STORE, "readonly");
    const [keys, values] = await Promise.all([tx.store.getAllKeys(), tx.store.getAll()]);
    const entries: Entry[] = [];
    let meta: BackendMeta | null = null;
    keys.forEach((k, i) => {
      if (k === BACKEND_META_KEY) meta = isBackendMeta(values[i]) ? (values[i] as BackendMeta) : null;
      else entries.push([String(k), values[i]]);
    });
    return [entries, meta];
  }

  async importContent(entries: Entry[], meta: BackendMeta | null): Promise<void> {
    // Replacing everything in one transaction: a failure leaves the old content whole.
    const tx = (await this.open()).transaction(STORE, "readwrite");
    const ops: Promise<unknown>[] = [tx.store.clear()];
    for (const [k, v] of entries) ops.push(tx.store.put(v, k));
    if (meta) ops.push(tx.store.put(meta, BACKEND_META_KEY));
    ops.push(tx.done);
    await Promise.all(ops);
  }

  /** Empty the whole store (settings page "Clear local storage"). */
  async clear(): Promise<void> {
    const tx = (await this.open()).transaction(STORE, "readwrite");
    await Promise.all([tx.store.clear(), tx.done]);
  }

  close(): void {
    void this.db?.then((d) => d.close());
    this.db = null;
  }
}
