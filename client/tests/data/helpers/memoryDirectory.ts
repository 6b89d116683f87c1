import type { DirectoryHandleLike, FileHandleLike } from "../../../data/storage/directoryHandle";

function notFound(name: string): DOMException {
  return new DOMException(`${name} not found`, "NotFoundError");
}

/**
 * An in-memory directory with the File System Access API's semantics that the
 * mirror relies on (NotFoundError, create on demand, write-on-close). `gate`
 * lets a test hold every write until it says so.
 */
export class MemoryDirectory implements DirectoryHandleLike {
  readonly name = "mirror";
  readonly files = new Map<string, string>();
  readonly writeLog: string[] = [];
  /** Awaited before each write lands. */
  gate: () => Promise<void> = async () => undefined;
  /** Called just before a file's content is replaced; lets a test interfere at that moment. */
  beforeWrite: (name: string) => void = () => undefined;

  async getFileHandle(name: string, options?: { create?: boolean }): Promise<FileHandleLike> {
    if (!this.files.has(name)) {
      if (!options?.create) throw notFound(name);
      this.files.set(name, "");
    }
    return this.handle(name);
  }

  private handle(name: string): FileHandleLike {
    const dir = this;
    return {
      kind: "file",
      name,
      async getFile() {
        const content = dir.files.get(name);
        if (content === undefined) throw notFound(name);
        return { text: async () => content };
      },
      async createWritable() {
        let buffer = "";
        return {
          async write(data: string) {
            buffer += data;
          },
          async close() {
            await dir.gate();
            dir.beforeWrite(name);
            dir.files.set(name, buffer);
            dir.writeLog.push(`${name}=${buffer}`);
          },
        };
      },
    };
  }

  async removeEntry(name: string): Promise<void> {
    if (!this.files.delete(name)) throw notFound(name);
  }

  async *values(): AsyncIterable<{ kind: "file"; name: string }> {
    for (const name of [...this.files.keys()]) yield { kind: "file", name };
  }

  json(name: string): unknown {
    const text = this.files.get(name);
    return text === undefined ? undefined : JSON.parse(text);
  }
}

/** A gate that holds writes until `open()`. */
export function holdWrites(dir: MemoryDirectory): { open: () => void } {
  let open!: () => void;
  const opened = new Promise<void>((r) => (open = r));
  dir.gate = () => opened;
  return { open };
}

/** A directory that a mirror wrote earlier: `files` plus the meta file listing them. */
export function mirrorDirectory(files: Record<string, string>, meta: { version: number; lastModified: number }): MemoryDirectory {
  const dir = new MemoryDirectory();
  for (const [name, text] of Object.entries(files)) dir.files.set(name, text);
  dir.files.set("backend_meta.json", JSON.stringify({ ...meta, files: Object.keys(files) }));
  return dir;
}
