import type { ZeloEngine } from "../engine/api";
import type { EngineLoader } from "../engine/loader";
import { diag } from "../log";
import { isCall, type PoolReply } from "./poolProtocol";
import type { WorkerScopeLike } from "./workerBody";
import { errorText } from "./workerBody";

function operationOf(engine: ZeloEngine, name: string): ((...args: unknown[]) => unknown) | undefined {
  const [namespace, operation] = name.split(".");
  const own = (o: object, k: string | undefined) => k !== undefined && Object.prototype.hasOwnProperty.call(o, k);
  if (!own(engine, namespace)) return undefined;
  const members = (engine as unknown as Record<string, Record<string, unknown>>)[namespace!]!;
  const op = own(members, operation) ? members[operation!] : undefined;
  return typeof op === "function" ? (op as (...args: unknown[]) => unknown) : undefined;
}

/**
 * A pooled worker: load the engine once (its progress reports go to the call
 * in progress), say "ready", then answer every call in turn. A failure of a
 * call is that call's error message; the worker stays for the next one.
 */
export function serveEngineWorker(scope: WorkerScopeLike, load: EngineLoader): void {
  const post = (m: PoolReply) => scope.postMessage(m);
  let engine: ZeloEngine | null = null;
  let current: number | null = null;
  scope.addEventListener("message", (event) => {
    const m = event.data;
    if (!isCall(m)) return;
    if (engine === null) {
      post({ type: "error", id: m.id, message: "the engine is not loaded" });
      return;
    }
    const op = operationOf(engine, m.operation);
    if (!op) {
      post({ type: "error", id: m.id, message: `unknown operation \`${m.operation}\`` });
      return;
    }
    current = m.id;
    try {
      post({ type: "answer", id: m.id, result: op(...m.args) });
    } catch (e) {
      post({ type: "error", id: m.id, message: errorText(e) });
    } finally {
      current = null;
    }
  });
  load({
    onProgress: (progress) => {
      if (current !== null) post({ type: "progress", id: current, progress });
    },
  }).then(
    (e) => {
      engine = e;
      post({ type: "ready" });
    },
    (e: unknown) => {
      diag().error("error from compute worker: ", e);
      post({ type: "error", message: errorText(e) });
    },
  );
}
