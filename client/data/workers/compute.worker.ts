import { defaultEngineLoader } from "../engine/loader";
import { serveWorker, type WorkerScopeLike } from "./workerBody";

serveWorker(self as unknown as WorkerScopeLike, "compute", defaultEngineLoader);
