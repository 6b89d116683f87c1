import type { ZeloEngine } from "../engine/api";
import type { EngineLoader } from "../engine/loader";
import { diag } from "../log";
import type { AnswerOf, RequestOf, WorkerKind } from "./protocol";

/** The worker side of a message channel: a dedicated worker's global scope, or a test harness. */
export interface WorkerScopeLike {
  postMessage(message: unknown): void;
  addEventListener(type: "message", listener: (event: { data: unknown }) => void): void;
}

type Handler<K extends WorkerKind> = (engine: ZeloEngine, request: RequestOf[K]) => AnswerOf[K];

// The "general computation" kind: each dispatch name is one engine call with `args` spread.
const DISPATCH: Readonly<Record<string, (engine: ZeloEngine, args: unknown[]) => unknown>> = {
  best_artifact_set: (engine, args) =>
    (engine.CalcArtifactBestSet.calc_artifact_best_set as (...a: unknown[]) => unknown)(...args),
};

const HANDLERS: { [K in WorkerKind]: Handler<K> } = {
  singleOptimize: (engine, r) => ({
    type: "results",
    data: { results: engine.OptimizeSingleWasm.optimize(r.optimizeConfig, r.artifacts) },
  }),
  teamOptimize: (engine, r) => ({
    type: "result",
    data: { result: engine.TeamOptimizationWasm.optimize_team2(r.input, r.artifacts) },
  }),
  potential: (engine, r) => ({
    type: "results",
    data: { results: engine.PotentialInterface.get_potential(r.artifacts, r.potentialFunctionInterface) },
  }),
  compute: (engine, r) => {
    const call = Object.prototype.hasOwnProperty.call(DISPATCH, r.dispatch) ? DISPATCH[r.dispatch] : undefined;
    return { type: "result", result: call ? call(engine, Array.isArray(r.args) ? r.args : []) : null };
  },
};

const LOG_NAMES: Readonly<Record<WorkerKind, string>> = {
  singleOptimize: "optimize single",
  teamOptimize: "optimize team",
  potential: "compute potential",
  compute: "compute",
};

export function errorText(e: unknown): string {
  return e instanceof Error ? e.message : String(e);
}

/**
 * Run one worker: load its own engine, say "ready", answer exactly one request.
 * Engine failures are posted as error messages with the engine's text.
 */
export function serveWorker<K extends WorkerKind>(scope: WorkerScopeLike, kind: K, load: EngineLoader): void {
  let engine: ZeloEngine | null = null;
  let served = false;
  scope.addEventListener("message", (event) => {
    if (engine === null || served) return;
    served = true;
    try {
      scope.postMessage(HANDLERS[kind](engine, event.data as RequestOf[K]));
    } catch (e) {
      scope.postMessage({ type: "error", message: errorText(e) });
    }
  });
  load().then(
    (e) => {
      engine = e;
      scope.postMessage({ type: "ready" });
    },
    (e: unknown) => {
      diag().error(`error from ${LOG_NAMES[kind]} worker: `, e);
      // Reported rather than left waiting: the team optimisation has no time limit.
      scope.postMessage({ type: "error", message: errorText(e) });
    },
  );
}
