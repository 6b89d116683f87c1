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
 * Workers in this process: the real worker body on one end of a
 * MessageChannel (structured clone, asynchronous delivery), the launcher's
 * WorkerLike on the other.
 */
export function inProcessWorkers(load: EngineLoader): { factory: WorkerFactory; log: HarnessLog } {
  const log: HarnessLog = { created: [], terminated: 0 };
  const factory: WorkerFactory = (kind) => {
    log.created.push(kind);
    const { port1: page, port2: inner } = new MessageChannel();
    const scope: WorkerScopeLike = {
      postMessage: (m) => inner.postMessage(m),
      addEventListener: (_type, listener) =>
        inner.addEventListener("message", (e) => listener({ data: (e as MessageEvent).data })),
    };
    inner.start();
    serveWorker(scope, kind, load);
    const worker: WorkerLike = {
      onmessage: null,
      onerror: null,
      postMessage: (m) => page.postMessage(m),
      terminate: () => {
        log.terminated++;
        page.close();
        inner.close();
      },
    };
    page.addEventListener("message", (e) => worker.onmessage?.({ data: (e as MessageEvent).data }));
    page.start();
    return worker;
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
