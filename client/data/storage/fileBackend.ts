import { diag } from "../log";
import { FileConflictError } from "./fileConflictError";
import { isNotFound, type DirectoryHandleLike, type DirectoryPicker, type FileHandleLike } from "./directoryHandle";
import { BACKEND_META_KEY } from "./keys";
import { isBackendMeta, sameMeta, type BackendMeta } from "./meta";
import { INCOMPLETE_DIRECTORY, NOT_CONNECTED, NOT_CONNECTED_ALL_WRITTEN } from "./messages";
import { JsonText, type Content, type Entry, type StorageSide } from "./side";

const META_FILE = BACKEND_META_KEY + ".json";
/**
 * Written before a whole-content import and removed after it: a directory that
 * still holds it was left half copied. Not a ".json" name, so no reader takes it for a key.
 */
export const SYNC_MARKER_FILE = BACKEND_META_KEY + ".incomplete";

function fileName(key: string): string {
  return key + ".json";
}

/** A key's file content: its value's JSON text (a value stored as text is that text). */
function fileText(value: unknown): string {
  if (value instanceof JsonText) return value.text;
  if (typeof value === "string") {
    try {
      JSON.parse(value);
      return value;
    } catch {
      // Not JSON text: kept as a string value.
    }
  }
  return JSON.stringify(value);
}

/**
 * The files of a mirror whose meta record has no file list (written by earlier
 * versions): every key of this program carries the "zelo" prefix.
 */
function isLegacyOwnFile(name: string): boolean {
  return name.startsWith("zelo") && name.endsWith(".json");
}

/** The file list kept in the meta file, or null when the record has none. */
function listedFiles(meta: unknown): Set<string> | null {
  const files = (meta as { files?: unknown } | null)?.files;
  if (!Array.isArray(files) || !files.every((f) => typeof f === "string")) return null;
  return new Set(files as string[]);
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
  /**
   * The files this mirror wrote (key files, not the meta file), kept in the meta
   * file; null for a directory of an earlier version that kept no list.
   * Nothing else in the directory is ever read, replaced or removed.
   */
  private ownFiles: Set<string> | null = new Set();
  /** Whether the connected directory holds the marker of a sync that did not finish. */
  incomplete = false;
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
    await this.readDirectoryState(dir);
    return true;
  }

  /** Stamp, file list and marker as the directory holds them now. */
  private async readDirectoryState(dir: DirectoryHandleLike): Promise<BackendMeta | null> {
    const record = await this.readMetaFile();
    this.meta = record && { version: record.version, lastModified: record.lastModified };
    // No meta file: nothing in the directory is the mirror's.
    this.ownFiles = record === null ? new Set() : listedFiles(record);
    this.incomplete = await this.hasMarker(dir);
    return this.meta;
  }

  private async hasMarker(dir: DirectoryHandleLike): Promise<boolean> {
    try {
      await dir.getFileHandle(SYNC_MARKER_FILE);
      return true;
    } catch (e) {
      if (isNotFound(e)) return false;
      throw e;
    }
  }

  /** The names of the key files this mirror holds in `dir`. */
  private async ownFileNames(dir: DirectoryHandleLike): Promise<string[]> {
    const names: string[] = [];
    for await (const entry of dir.values()) {
      if (entry.kind !== "file" || entry.name === META_FILE) continue;
      if (this.ownFiles ? this.ownFiles.has(entry.name) : isLegacyOwnFile(entry.name)) names.push(entry.name);
    }
    return names;
  }

  disconnect(): void {
    this.generation++;
    this.dirHandle = null;
    this.metaFileHandle = null;
    this.meta = null;
    this.ownFiles = new Set();
    this.incomplete = false;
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
    const text = fileText(value);
    return this.enqueue(key, meta, async (dir) => {
      await writeText(await dir.getFileHandle(fileName(key), { create: true }), text);
      this.ownFiles?.add(fileName(key));
    });
  }

  removeItem(key: string, meta: BackendMeta): Promise<void> {
    return this.enqueue(key, meta, async (dir) => {
      try {
        await dir.removeEntry(fileName(key));
        this.ownFiles?.delete(fileName(key));
      } catch (e) {
        if (isNotFound(e)) this.ownFiles?.delete(fileName(key));
        else diag().error("file backend: removing", key, "failed:", e);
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
    // From here on the directory has a list: a legacy one gets it with the first write.
    this.ownFiles ??= new Set(await this.ownFileNames(dir));
    const record = { version: meta.version, lastModified: meta.lastModified, files: [...this.ownFiles].sort() };
    await writeText(this.metaFileHandle, JSON.stringify(record));
    this.meta = { version: meta.version, lastModified: meta.lastModified };
  }

  /** The meta file's record (its version and stamp), or null when absent or unreadable. */
  async readMeta(): Promise<BackendMeta | null> {
    const value = await this.readMetaFile();
    return value && { version: value.version, lastModified: value.lastModified };
  }

  /** The meta file's whole content, file list included. */
  private async readMetaFile(): Promise<BackendMeta | null> {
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
    // Read again: the directory may have changed since it was chosen.
    const meta = await this.readDirectoryState(dir);
    if (this.incomplete) throw new Error(INCOMPLETE_DIRECTORY);
    const names = await this.ownFileNames(dir);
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
    return [read, meta];
  }

  async importContent(entries: Entry[], meta: BackendMeta | null): Promise<void> {
    this.requireDir();
    await this.allWritten();
    const dir = this.requireDir();
    // Marker first, removed last: a copy cut short is recognised at the next connection.
    await writeText(await dir.getFileHandle(SYNC_MARKER_FILE, { create: true }), JSON.stringify({ started: Date.now() }));
    this.incomplete = true;
    await this.removeAll(dir);
    await Promise.all(
      entries.map(async ([k, v]) => {
        await writeText(await dir.getFileHandle(fileName(k), { create: true }), fileText(v));
        this.ownFiles!.add(fileName(k));
      }),
    );
    // Without a stamp to copy there is no meta file (the local side has never been
    // written), and the file list lives in memory until the first write stamps one.
    if (meta) await this.writeMeta(meta);
    else this.meta = null;
    await dir.removeEntry(SYNC_MARKER_FILE);
    this.incomplete = false;
  }

  async clear(): Promise<void> {
    await this.removeAll(this.requireDir());
  }

  /** Removes the mirror's own files and its meta file; anything else the user keeps in the directory stays. */
  private async removeAll(dir: DirectoryHandleLike): Promise<void> {
    const names = await this.ownFileNames(dir);
    for (const n of names) {
      await dir.removeEntry(n);
      this.ownFiles?.delete(n);
    }
    this.ownFiles = new Set();
    this.metaFileHandle = null;
    try {
      await dir.removeEntry(META_FILE);
    } catch (e) {
      if (!isNotFound(e)) throw e;
    }
  }
}
