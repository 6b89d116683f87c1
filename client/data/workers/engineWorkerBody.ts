import type { ZeloEngine } from "../engine/api";
import type { EngineLoader } from "../engine/loader";
import { diag } from "../log";
import { exchangeAt } from "./meetingPoint";
import { isCall, type CallMessage, type PoolReply } from "./poolProtocol";
import { stopped } from "./stopCell";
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

/** A call that refers to a collection this worker does not hold fails with this (the pool tracks what each worker holds, so it should not happen). */
export const LOST_COLLECTION_TEXT = "the worker does not hold the collection of this call";

/** What a worker keeps between calls: the last collection it was sent. */
interface Kept {
  key: number;
  artifacts: unknown;
}

/** The call's arguments with its collection in place; the collection is kept when it came with the call. */
function argumentsOf(m: CallMessage, kept: Kept | null): { args: unknown[]; kept: Kept | null } {
  const c = m.collection;
  if (c === undefined) return { args: m.args, kept };
  if (c.text !== undefined) kept = { key: c.key, artifacts: JSON.parse(c.text) as unknown };
  if (kept === null || kept.key !== c.key) throw new Error(LOST_COLLECTION_TEXT);
  const args = [...m.args];
  args.splice(Math.min(c.at, args.length), 0, kept.artifacts);
  return { args, kept };
}

/**
 * A pooled worker: load the engine once (its progress reports go to the call
 * in progress), say "ready", then answer every call in turn. The collection
 * a call brings stays for the calls after it, which refer to it by its key. A failure of a
 * call is that call's error message; the worker stays for the next one.
 */
export function serveEngineWorker(scope: WorkerScopeLike, load: EngineLoader): void {
  const post = (m: PoolReply) => scope.postMessage(m);
  let engine: ZeloEngine | null = null;
  let current: number | null = null;
  let meeting: SharedArrayBuffer | null = null;
  let stop: SharedArrayBuffer | null = null;
  let kept: Kept | null = null;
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
    meeting = m.meeting ?? null;
    stop = m.stop ?? null;
    try {
      const call = argumentsOf(m, kept);
      kept = call.kept;
      post({ type: "answer", id: m.id, result: op(...call.args) });
    } catch (e) {
      post({ type: "error", id: m.id, message: errorText(e) });
    } finally {
      current = null;
      meeting = null;
      stop = null;
    }
  });
  load({
    onProgress: (progress) => {
      if (current !== null) post({ type: "progress", id: current, progress });
    },
    exchangeThreshold: (mine) => (meeting === null ? -Infinity : exchangeAt(meeting, mine)),
    cancelRequested: () => stop !== null && stopped(stop),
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
