import { FormatProblemError } from "../transfer/formatProblem";
import type { PrepareAnswer, PrepareRequest } from "./importWorkerBody";
import { prepareFileText, type PreparedEntry, type PreparedFile } from "./prepareImport";

/** The page side of the preparing worker (a dedicated Worker, or a stand-in in tests). */
export interface PrepareWorker {
  postMessage(request: PrepareRequest): void;
  terminate(): void;
  onmessage: ((event: { data: PrepareAnswer }) => void) | null;
  onerror: ((event: { message?: string; preventDefault?: () => void }) => void) | null;
}

export type PrepareWorkerFactory = () => PrepareWorker | null;

/** A module worker where the runtime has them; null elsewhere (the file is then prepared in the page). */
export const browserPrepareWorker: PrepareWorkerFactory = () =>
  typeof Worker === "undefined"
    ? null
    : (new Worker(new URL("./import.worker.ts", import.meta.url), { type: "module" }) as unknown as PrepareWorker);

/**
 * Prepare a file's text in a worker: parsing, checking and hashing are the
 * long part of an import, and the page draws meanwhile. Rejects with a
 * `FormatProblemError` when the file is refused. A worker that cannot start
 * or fails is no reason to refuse a file: it is then prepared in the page.
 */
export function prepareOffPage(text: string, known: readonly string[], factory: PrepareWorkerFactory = browserPrepareWorker): Promise<PreparedFile> {
  const inPage = () => prepareFileText(text, new Set(known));
  let worker: PrepareWorker | null;
  try {
    worker = factory();
  } catch {
    worker = null;
  }
  if (!worker) return Promise.resolve().then(inPage);
  const w = worker;
  return new Promise<PreparedFile>((resolve, reject) => {
    const entries: PreparedEntry[] = [];
    w.onmessage = ({ data }) => {
      if (data.type === "entries") {
        for (const e of data.entries) entries.push(e);
        return;
      }
      w.terminate();
      if (data.type === "problem") reject(new FormatProblemError(data.problem));
      else resolve({ format: data.format, entries, skipped: data.skipped, refused: data.refused });
    };
    w.onerror = (e) => {
      e.preventDefault?.();
      w.terminate();
      try {
        resolve(inPage());
      } catch (err) {
        reject(err);
      }
    };
    w.postMessage({ text, known: [...known] });
  });
}
