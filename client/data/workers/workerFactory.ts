import type { WorkerKind } from "./protocol";

/** The page side of one worker: a dedicated Worker, or a test harness. */
export interface WorkerLike {
  postMessage(message: unknown): void;
  terminate(): void;
  onmessage: ((event: { data: unknown }) => void) | null;
  onerror: ((event: { message?: string; preventDefault?: () => void }) => void) | null;
}

export type WorkerFactory = (kind: WorkerKind) => WorkerLike;

// Each constructor is written out: the bundler finds worker scripts by these literal forms.
export const browserWorkerFactory: WorkerFactory = (kind) => {
  switch (kind) {
    case "singleOptimize":
      return new Worker(new URL("./singleOptimize.worker.ts", import.meta.url), { type: "module" }) as WorkerLike;
    case "teamOptimize":
      return new Worker(new URL("./teamOptimize.worker.ts", import.meta.url), { type: "module" }) as WorkerLike;
    case "potential":
      return new Worker(new URL("./potential.worker.ts", import.meta.url), { type: "module" }) as WorkerLike;
    case "compute":
      return new Worker(new URL("./compute.worker.ts", import.meta.url), { type: "module" }) as WorkerLike;
  }
};

/** One pooled engine worker (serves many calls); see pool.ts. */
export type PoolWorkerFactory = () => WorkerLike;

export const browserPoolWorkerFactory: PoolWorkerFactory = () =>
  new Worker(new URL("./engine.worker.ts", import.meta.url), { type: "module" }) as WorkerLike;
