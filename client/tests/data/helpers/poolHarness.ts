import type { EngineLoader } from "../../../data/engine/loader";
import { serveEngineWorker } from "../../../data/workers/engineWorkerBody";
import type { WorkerScopeLike } from "../../../data/workers/workerBody";
import type { PoolWorkerFactory, WorkerLike } from "../../../data/workers/workerFactory";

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
    const { port1: page, port2: inner } = new MessageChannel();
    const scope: WorkerScopeLike = {
      postMessage: (m) => inner.postMessage(m),
      addEventListener: (_type, listener) =>
        inner.addEventListener("message", (e) => listener({ data: (e as MessageEvent).data })),
    };
    inner.start();
    serveEngineWorker(scope, load);
    let ended = false;
    const worker: WorkerLike = {
      onmessage: null,
      onerror: null,
      postMessage: (m) => page.postMessage(m),
      terminate: () => {
        if (ended) return;
        ended = true;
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
