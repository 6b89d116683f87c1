import { plainCopy } from "../plainCopy";
import { isMessage, type RequestOf, type WorkerKind } from "./protocol";
import { browserWorkerFactory, type WorkerFactory } from "./workerFactory";

export const TIMEOUT_TEXT = "计算超时";

/** The rejection of a request whose caller gave up on it (a long-computation overlay's "Cancel"). */
export class CancelledError extends Error {
  constructor() {
    super("cancelled");
    this.name = "CancelledError";
  }
}

export const isCancelled = (e: unknown): e is CancelledError => e instanceof CancelledError;

let factory: WorkerFactory = browserWorkerFactory;

export function setWorkerFactory(f: WorkerFactory): void {
  factory = f;
}

export interface LaunchPlan<T> {
  timeLimitMs?: number;
  /** Whether a message (other than "ready" and "error") is the answer. */
  isAnswer(message: { type: string }): boolean;
  payload(message: never): T;
  /** The rejection for a worker error with this message. */
  failure(message: string): Error;
  /** Aborting ends the worker at once and rejects with a `CancelledError`. */
  signal?: AbortSignal;
}

/** One request in a new worker: post it on "ready", settle on the answer, an error or the time limit, then end the worker. */
export function launch<K extends WorkerKind, T>(kind: K, request: RequestOf[K], plan: LaunchPlan<T>): Promise<T> {
  // Copied now: later changes of the page's values must not reach the request.
  const message = plainCopy(request);
  const worker = factory(kind);
  let timer: ReturnType<typeof setTimeout> | undefined;
  const settled = new Promise<T>((resolve, reject) => {
    if (plan.signal?.aborted) {
      reject(new CancelledError());
      return;
    }
    plan.signal?.addEventListener("abort", () => reject(new CancelledError()), { once: true });
    if (plan.timeLimitMs !== undefined) {
      timer = setTimeout(() => reject(new Error(TIMEOUT_TEXT)), plan.timeLimitMs);
    }
    worker.onmessage = (event) => {
      const data = event.data;
      if (!isMessage(data)) return;
      if (data.type === "ready") worker.postMessage(message);
      else if (data.type === "error") reject(plan.failure(String((data as { message?: unknown }).message ?? "")));
      else if (plan.isAnswer(data)) resolve(plan.payload(data as never));
    };
    worker.onerror = (event) => {
      event.preventDefault?.();
      reject(plan.failure(event.message ?? ""));
    };
  });
  const end = () => {
    clearTimeout(timer);
    worker.onmessage = null;
    worker.onerror = null;
    worker.terminate();
  };
  settled.then(end, end);
  return settled;
}
