import { diag } from "../log";
import { notifier } from "../notifier";
import type { FileBackend } from "./fileBackend";
import { FileConflictError } from "./fileConflictError";
import type { LocalBackend } from "./localBackend";
import { newMeta, sameMeta, type BackendMeta } from "./meta";
import { CONFLICT_MESSAGE, INCONSISTENT_MESSAGE } from "./messages";
import { parseStored, storedText } from "./side";
import { defaultTabLock, type TabLock } from "./tabLock";

export type SyncBase = "local" | "file";
export type BackendEvent = "cancelFileBackend";

type Write = (side: LocalBackend | FileBackend, meta: BackendMeta) => Promise<void>;

/** The stored value handed to an update: its JSON text, and the value itself, parsed on demand. */
export interface StoredValue {
  text: string;
  /** Throws when the stored text is not JSON. */
  value(): unknown;
}

/** Name of the lock under which tabs read, merge and write a key. */
const STORE_LOCK = "zelo-store";

/**
 * The storage facade: reads come from the local store, writes go to the local
 * store and, while a directory is mirrored, to the directory as well.
 *
 * Writes run one after another. The consistency check compares the two meta
 * records, so a write may not start while another is half done (local stamped,
 * file not yet): that would look like an outside change and stop the mirror.
 */
export class Backend {
  readonly callbacks = new Map<BackendEvent, () => void>();
  private chain: Promise<void> = Promise.resolve();
  /** Newest write request per key; an older request still waiting is dropped. */
  private readonly newest = new Map<string, object>();
  /** The mirror takes writes only once both sides hold the same content (after `sync`). */
  private mirrorActive = false;

  constructor(
    readonly localBackend: LocalBackend,
    readonly fileBackend: FileBackend,
    private readonly now: () => number = Date.now,
    private readonly lock: TabLock = defaultTabLock(),
  ) {}

  getItem(key: string): Promise<unknown> {
    return this.localBackend.getItem(key);
  }

  setItem(key: string, value: unknown): Promise<void> {
    return this.write(key, (side, meta) => side.setItem(key, value, meta));
  }

  removeItem(key: string): Promise<void> {
    return this.write(key, (side, meta) => side.removeItem(key, meta));
  }

  /**
   * Read-modify-write of one key, under a lock shared by every tab: `compute`
   * gets the value stored now and returns (or resolves to) the value to write,
   * or undefined to write nothing. `written` runs once the value is stored. Requests still
   * waiting for an earlier one of the same key are merged into the newest.
   */
  updateItem(
    key: string,
    compute: (stored: StoredValue) => unknown | Promise<unknown>,
    written: () => void = () => undefined,
  ): Promise<void> {
    const token = {};
    this.newest.set(key, token);
    return this.serialise(async () => {
      if (this.newest.get(key) !== token) return;
      this.newest.delete(key);
      await this.lock.run(STORE_LOCK, async () => {
        const raw = await this.localBackend.getRaw(key);
        const stored: StoredValue = { text: storedText(raw), value: () => (raw === null ? null : parseStored(key, raw)) };
        // The stored value may change only through this lock: it stays current while compute works.
        const value = await compute(stored);
        if (value === undefined) return;
        await this.writeNow(key, (side, meta) => side.setItem(key, value, meta));
        written();
      });
    });
  }

  on(event: BackendEvent, callback: () => void): void {
    this.callbacks.set(event, callback);
  }

  private mirroring(): boolean {
    return this.mirrorActive && this.fileBackend.connected();
  }

  private write(key: string, write: Write): Promise<void> {
    const token = {};
    this.newest.set(key, token);
    return this.serialise(async () => {
      if (this.newest.get(key) !== token) return;
      this.newest.delete(key);
      await this.writeNow(key, write);
    });
  }

  /** One write to the local store and, while mirroring, to the directory; runs inside the serialised chain. */
  private async writeNow(key: string, write: Write): Promise<void> {
    await this.checkConsistency();
    const meta = newMeta(this.now());
    await write(this.localBackend, meta);
    if (!this.mirroring()) return;
    try {
      await write(this.fileBackend, meta);
    } catch (e) {
      if (e instanceof FileConflictError) {
        diag().error("file backend conflict:", e.message);
        notifier().error(CONFLICT_MESSAGE);
        this.disconnectFileBackend();
      } else {
        // The local store has the value; the mirror catches up at the next sync.
        diag().error("file backend write of", key, "failed:", e);
      }
    }
  }

  private serialise<T>(task: () => Promise<T>): Promise<T> {
    const run = this.chain.then(task);
    this.chain = run.then(
      () => undefined,
      () => undefined,
    );
    return run;
  }

  async checkConsistency(): Promise<void> {
    if (!this.mirroring()) return;
    const local = await this.localBackend.getMeta();
    const file = await this.fileBackend.getMeta();
    if (!this.mirroring()) return;
    if (!sameMeta(local, file)) {
      diag().error("storage meta mismatch: local", local, "file", file);
      notifier().error(INCONSISTENT_MESSAGE);
      this.disconnectFileBackend();
    }
  }

  /** Connect a directory; the pair of metas lets the user choose which side is the base. */
  async prompt(): Promise<[BackendMeta | null, BackendMeta | null] | null> {
    this.mirrorActive = false;
    if (!(await this.fileBackend.prompt())) return null;
    const local = await this.localBackend.getMeta();
    return [local, this.fileBackend.meta];
  }

  /** Make both sides equal, taking `base` as the truth; from then on the directory mirrors every write. */
  sync(base: SyncBase): Promise<void> {
    return this.serialise(async () => {
      if (base === "local") {
        const [entries, meta] = await this.localBackend.exportContent();
        await this.fileBackend.importContent(entries, meta);
      } else {
        const [entries, meta] = await this.fileBackend.exportContent();
        await this.localBackend.importContent(entries, meta);
      }
      this.mirrorActive = true;
    });
  }

  /** Resolves once every write requested so far has reached both sides. */
  async allReady(): Promise<void> {
    await this.chain;
    if (this.fileBackend.connected()) await this.fileBackend.allWritten();
  }

  disconnectFileBackend(): void {
    this.mirrorActive = false;
    this.fileBackend.disconnect();
    this.callbacks.get("cancelFileBackend")?.();
  }
}
