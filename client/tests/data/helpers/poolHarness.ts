import type { EngineLoader } from "../../../data/engine/loader";
import { serveEngineWorker } from "../../../data/workers/engineWorkerBody";
import type { PoolWorkerFactory } from "../../../data/workers/workerFactory";
import { channelWorker } from "./workerHarness";

export interface PoolLog {
  created: number;
  terminated: number;
  /** Workers started and not ended. */
  alive(): number;
}

/**
 * Pooled engine workers in this process: the real pooled worker body on one
 * end of a MessageChannel, the pool's WorkerLike on the other. Each worker
 * loads its own engine through `load`.
 */
export function inProcessPoolWorkers(load: EngineLoader): { factory: PoolWorkerFactory; log: PoolLog } {
  const log: PoolLog = { created: 0, terminated: 0, alive: () => log.created - log.terminated };
  const factory: PoolWorkerFactory = () => {
    log.created++;
    return channelWorker((scope) => serveEngineWorker(scope, load), () => log.terminated++);
  };
  return { factory, log };
}
