// What the web build's service worker keeps: every file the build wrote (the
// app shell, the workers and the engine module), and one id for the whole
// build, so that two builds never share a cache and a changed file always
// gives another id.
import { createHash } from "node:crypto";

export interface BuiltFile {
  /** Path relative to the build folder, with forward slashes. */
  name: string;
  bytes: string | Uint8Array;
}

export const SERVICE_WORKER_FILE = "sw.js";

export interface Shell {
  build: string;
  files: string[];
}

/** Files the page never asks for: the worker itself and source maps. */
function cached(name: string): boolean {
  return name !== SERVICE_WORKER_FILE && !name.endsWith(".map");
}

export function shellOf(files: readonly BuiltFile[]): Shell {
  const kept = files.filter((f) => cached(f.name)).sort((a, b) => (a.name < b.name ? -1 : a.name > b.name ? 1 : 0));
  const names = new Set<string>();
  const hash = createHash("sha256");
  for (const f of kept) {
    if (names.has(f.name)) throw new Error(`the build wrote ${f.name} twice`);
    names.add(f.name);
    // The name's length first: no two file lists hash the same bytes.
    hash.update(`${f.name.length}:${f.name}:`);
    const bytes = typeof f.bytes === "string" ? Buffer.from(f.bytes) : f.bytes;
    hash.update(`${bytes.length}:`);
    hash.update(bytes);
  }
  return { build: hash.digest("hex").slice(0, 16), files: [...names] };
}

/** The service worker's script: its shell, then the worker's code. */
export function serviceWorkerSource(shell: Shell, code: string): string {
  return `const SHELL = ${JSON.stringify(shell)};\n${code}`;
}
