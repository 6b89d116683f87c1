// The part of the File System Access API that the mirror uses. The runtime's
// FileSystemDirectoryHandle satisfies it; tests use an in-memory directory.
export interface WritableLike {
  write(data: string): Promise<void>;
  close(): Promise<void>;
}

export interface FileHandleLike {
  readonly kind: "file";
  readonly name: string;
  getFile(): Promise<{ text(): Promise<string> }>;
  createWritable(): Promise<WritableLike>;
}

export interface DirectoryHandleLike {
  readonly name: string;
  getFileHandle(name: string, options?: { create?: boolean }): Promise<FileHandleLike>;
  removeEntry(name: string): Promise<void>;
  values(): AsyncIterable<{ readonly kind: "file" | "directory"; readonly name: string }>;
}

/** Asks the user for a directory; null when the user cancels. */
export type DirectoryPicker = () => Promise<DirectoryHandleLike | null>;

export function isNotFound(e: unknown): boolean {
  return typeof e === "object" && e !== null && (e as { name?: string }).name === "NotFoundError";
}

interface PickerWindow {
  showDirectoryPicker?: (options: { mode: "readwrite" }) => Promise<DirectoryHandleLike>;
}

/** Whether the runtime offers a directory picker with read-write access; without it no mirror is offered. */
export function directoryPickerAvailable(scope: unknown = globalThis): boolean {
  return typeof (scope as PickerWindow).showDirectoryPicker === "function";
}

export function runtimeDirectoryPicker(scope: unknown = globalThis): DirectoryPicker {
  return async () => {
    const w = scope as PickerWindow;
    if (typeof w.showDirectoryPicker !== "function") return null;
    try {
      return await w.showDirectoryPicker({ mode: "readwrite" });
    } catch (e) {
      if ((e as { name?: string }).name === "AbortError") return null;
      throw e;
    }
  };
}
