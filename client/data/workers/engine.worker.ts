import { defaultEngineLoader } from "../engine/loader";
import { serveEngineWorker } from "./engineWorkerBody";
import type { WorkerScopeLike } from "./workerBody";

serveEngineWorker(self as unknown as WorkerScopeLike, defaultEngineLoader);
