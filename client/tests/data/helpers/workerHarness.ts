import type { ZeloEngine } from "../../../data/engine/api";
import type { EngineLoader } from "../../../data/engine/loader";
import type { WorkerKind } from "../../../data/workers/protocol";
import { serveWorker, type WorkerScopeLike } from "../../../data/workers/workerBody";
import type { WorkerFactory, WorkerLike } from "../../../data/workers/workerFactory";

export interface HarnessLog {
  created: WorkerKind[];
  terminated: number;
}

/**
 * A worker body served on one end of a MessageChannel (structured clone,
 * asynchronous delivery) and the WorkerLike the page holds on the other.
 * Ending it twice counts once, as with a real worker.
 */
export function channelWorker(serve: (scope: WorkerScopeLike) => void, onTerminate: () => void): WorkerLike {
  const { port1: page, port2: inner } = new MessageChannel();
  const scope: WorkerScopeLike = {
    postMessage: (m) => inner.postMessage(m),
    addEventListener: (_type, listener) =>
      inner.addEventListener("message", (e) => listener({ data: (e as MessageEvent).data })),
  };
  inner.start();
  serve(scope);
  let ended = false;
  const worker: WorkerLike = {
    onmessage: null,
    onerror: null,
    postMessage: (m) => page.postMessage(m),
    terminate: () => {
      if (ended) return;
      ended = true;
      onTerminate();
      page.close();
      inner.close();
    },
  };
  page.addEventListener("message", (e) => worker.onmessage?.({ data: (e as MessageEvent).data }));
  page.start();
  return worker;
}

/** Workers in this process, each the real worker body over a channel; the launcher holds their WorkerLike. */
export function inProcessWorkers(load: EngineLoader): { factory: WorkerFactory; log: HarnessLog } {
  const log: HarnessLog = { created: [], terminated: 0 };
  const factory: WorkerFactory = (kind) => {
    log.created.push(kind);
    return channelWorker((scope) => serveWorker(scope, kind, load), () => log.terminated++);
  };
  return { factory, log };
}

type Calls = { op: string; args: unknown[] }[];

/**
 * A test double of the engine module: records the calls it gets and answers
 * from `answers`, throwing where the answer is an Error. Never shipped.
 */
export function fakeEngine(answers: Partial<Record<string, unknown>> = {}): { engine: ZeloEngine; calls: Calls } {
  const calls: Calls = [];
  const op =
    (name: string) =>
    (...args: unknown[]) => {
      calls.push({ op: name, args });
      const a = answers[name];
      if (a instanceof Error) throw a;
      return a;
    };
  const engine = {
    CalculatorInterface: { get_damage_analysis: op("get_damage_analysis"), get_transformative_damage: op("get_transformative_damage") },
    CommonInterface: { get_attribute: op("get_attribute"), get_artifacts_rank_by_character: op("get_artifacts_rank_by_character") },
    OptimizeSingleWasm: { optimize: op("optimize") },
    TeamOptimizationWasm: { optimize_team2: op("optimize_team2") },
    PotentialInterface: { get_potential: op("get_potential") },
    BonusPerStat: { bonus_per_stat: op("bonus_per_stat") },
    CalcArtifactBestSet: { calc_artifact_best_set: op("calc_artifact_best_set") },
    DSLInterface: { run: op("run") },
  } as unknown as ZeloEngine;
  return { engine, calls };
}
