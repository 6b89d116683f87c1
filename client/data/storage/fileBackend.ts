import { diag } from "../log";
import { FileConflictError } from "./fileConflictError";
import { isNotFound, type DirectoryHandleLike, type DirectoryPicker, type FileHandleLike } from "./directoryHandle";
import { BACKEND_META_KEY } from "./keys";
import { isBackendMeta, sameMeta, type BackendMeta } from "./meta";
import { NOT_CONNECTED, NOT_CONNECTED_ALL_WRITTEN } from "./messages";
import type { Content, Entry, StorageSide } from "./side";

const META_FILE = BACKEND_META_KEY + ".json";

function fileName(key: string): string {
  return key + ".json";
}

async function writeText(handle: FileHandleLike, text: string): Promise<void> {
  const w = await handle.createWritable();
  await w.write(text);
  await w.close();
}

/** Mirror of the key-value store in a directory of JSON files, one file per key. */
export class FileBackend implements StorageSide {
  dirHandle: DirectoryHandleLike | null = null;
  metaFileHandle: FileHandleLike | null = null;
  meta: BackendMeta | null = null;
  readonly keyWriteSequence = new Map<string, Promise<void>>();
  /** Bumped on every connect and disconnect, so that writes queued for an earlier directory do nothing. */
  private generation = 0;

  constructor(private readonly picker: DirectoryPicker) {}

  connected(): boolean {
    return this.dirHandle !== null;
  }

  async prompt(): Promise<boolean> {
    if (this.connected()) return true;
    const dir = await this.picker();
    if (!dir) return false;
    this.generation++;
    this.dirHandle = dir;
    this.metaFileHandle = null;
    this.meta = null;
    try {
      this.metaFileHandle = await dir.getFileHandle(META_FILE);
    } catch (e) {
      if (!isNotFound(e)) throw e;
    }
    this.meta = await this.readMeta();
    return true;
  }

  disconnect(): void {
    this.generation++;
    this.dirHandle = null;
    this.metaFileHandle = null;
    this.meta = null;
  }

  private requireDir(message = NOT_CONNECTED): DirectoryHandleLike {
    if (!this.dirHandle) throw new Error(message);
    return this.dirHandle;
  }

  async getItem(key: string): Promise<unknown> {
    const dir = this.requireDir();
    for (let op = this.keyWriteSequence.get(key); op; op = this.keyWriteSequence.get(key)) {
      await op.catch(() => undefined);
    }
    try {
      const file = await (await dir.getFileHandle(fileName(key))).getFile();
      return JSON.parse(await file.text());
    } catch (e) {
      if (!isNotFound(e)) diag().error("file backend: reading", key, "failed:", e);
      return null;
    }
  }

  setItem(key: string, value: unknown, meta: BackendMeta): Promise<void> {
    // Serialised now: later changes of the value must not reach this write.
    const text = JSON.stringify(value);
    return this.enqueue(key, meta, async (dir) => writeText(await dir.getFileHandle(fileName(key), { create: true }), text));
  }

  removeItem(key: string, meta: BackendMeta): Promise<void> {
    return this.enqueue(key, meta, async (dir) => {
      try {
        await dir.removeEntry(fileName(key));
      } catch (e) {
        if (!isNotFound(e)) diag().error("file backend: removing", key, "failed:", e);
      }
    });
  }

  private enqueue(key: string, meta: BackendMeta, work: (dir: DirectoryHandleLike) => Promise<void>): Promise<void> {
    const generation = this.generation;
    const previous = this.keyWriteSequence.get(key) ?? Promise.resolve();
    const op: Promise<void> = previous
      .catch(() => undefined)
      .then(async () => {
        try {
          // Only the newest pending value of a key reaches the directory.
          if (this.keyWriteSequence.get(key) !== op) return;
          // Queued for a directory that is no longer connected: the next sync replaces it anyway.
          if (generation !== this.generation || !this.dirHandle) return;
          const dir = this.dirHandle;
          await this.checkMeta();
          await work(dir);
          await this.writeMeta(meta);
        } finally {
          if (this.keyWriteSequence.get(key) === op) this.keyWriteSequence.delete(key);
        }
      });
    this.keyWriteSequence.set(key, op);
    return op;
  }

  private async checkMeta(): Promise<void> {
    const onDisk = await this.readMeta();
    if (!sameMeta(onDisk, this.meta)) {
      throw new FileConflictError(
        `meta file ${JSON.stringify(onDisk)} differs from the last written ${JSON.stringify(this.meta)}`,
      );
    }
  }

  private async writeMeta(meta: BackendMeta): Promise<void> {
    const dir = this.requireDir();
    this.metaFileHandle ??= await dir.getFileHandle(META_FILE, { create: true });
    await writeText(this.metaFileHandle, JSON.stringify(meta));
    this.meta = { ...meta };
  }

  /** The meta file's record, or null when absent or unreadable. */
  async readMeta(): Promise<BackendMeta | null> {
    if (!this.metaFileHandle) {
      // Look again, so that a meta file created by someone else is noticed.
      if (!this.dirHandle) return null;
      try {
        this.metaFileHandle = await this.dirHandle.getFileHandle(META_FILE);
      } catch (e) {
        if (!isNotFound(e)) diag().error("file backend: looking up the meta file failed:", e);
        return null;
      }
    }
    try {
      const value: unknown = JSON.parse(await (await this.metaFileHandle.getFile()).text());
      if (!isBackendMeta(value)) throw new Error(`not a meta record: ${JSON.stringify(value)}`);
      return value;
    } catch (e) {
      if (isNotFound(e)) return null;
      this.metaFileHandle = null;
      diag().error("file backend: reading the meta file failed:", e);
      return null;
    }
  }

  async allWritten(): Promise<void> {
    this.requireDir(NOT_CONNECTED_ALL_WRITTEN);
    while (this.keyWriteSequence.size > 0) {
      await Promise.allSettled([...this.keyWriteSequence.values()]);
    }
  }

  async getMeta(): Promise<BackendMeta | null> {
    await this.allWritten();
    return this.readMeta();
  }

  async exportContent(): Promise<Content> {
    await this.allWritten();
    const dir = this.requireDir();
    const names: string[] = [];
    for await (const entry of dir.values()) {
      if (entry.kind === "file" && entry.name.endsWith(".json")) names.push(entry.name);
    }
    // A file that cannot be read fails the export as a whole: the caller replaces
    // its own content with this one, and must not do so with a part of it.
    const read = await Promise.all(
      names.map(async (name): Promise<Entry> => {
        const text = await (await (await dir.getFileHandle(name)).getFile()).text();
        try {
          return [name.slice(0, -5), JSON.parse(text)];
        } catch (e) {
          throw new Error(`${name} in the mirror directory is not JSON: ${(e as Error).message}`);
        }
      }),
    );
    const metaEntry = read.find(([key]) => key === BACKEND_META_KEY);
    const meta = metaEntry && isBackendMeta(metaEntry[1]) ? metaEntry[1] : null;
    return [read.filter(([key]) => key !== BACKEND_META_KEY), meta];
  }

  async importContent(entries: Entry[], meta: BackendMeta | null): Promise<void> {
    this.requireDir();
    await this.allWritten();
    const dir = this.requireDir();
    await this.removeAll(dir);
    await Promise.all(entries.map(([k, v]) => dir.getFileHandle(fileName(k), { create: true }).then((h) => writeText(h, JSON.stringify(v)))));
    if (meta) await this.writeMeta(meta);
    else this.meta = null;
  }

  async clear(): Promise<void> {
    await this.removeAll(this.requireDir());
  }

  /** Removes the mirror's own files; anything else the user keeps in the directory stays. */
  private async removeAll(dir: DirectoryHandleLike): Promise<void> {
    this.metaFileHandle = null;
    const names: string[] = [];
    for await (const entry of dir.values()) {
      if (entry.kind === "file" && entry.name.endsWith(".json")) names.push(entry.name);
    }
    await Promise.all(names.map((n) => dir.removeEntry(n)));
  }
}
