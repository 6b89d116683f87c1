import { plainCopy } from "../plainCopy";
import { settings } from "../settings";
import { CancelledError, TIMEOUT_TEXT } from "./launch";
import { newMeetingPoint } from "./meetingPoint";
import { type CallMessage, type PoolReply } from "./poolProtocol";
import { ShareProgress, type RunProgress } from "./progress";
import { newStopCell, stop } from "./stopCell";
import { workerCount } from "./shares";
import { browserPoolWorkerFactory, type PoolWorkerFactory, type WorkerLike } from "./workerFactory";

/** One engine call of a run: a share of the work. */
export interface PoolJob {
  operation: string;
  /** The arguments, without the collection. */
  args: unknown[];
  /**
   * The artifacts the call takes as its argument number `at`. Each worker
   * keeps the last collection it was sent, so an unchanged collection crosses
   * to a worker once, not at every run: copying a large collection to the
   * workers costs more than writing it out once.
   */
  collection?: { at: number; artifacts: readonly unknown[] };
}

/** A job as it crosses: its arguments copied, its collection written out. */
interface PreparedJob {
  operation: string;
  args: unknown[];
  collection?: { at: number; text: string };
}

export interface PoolRunOptions {
  /** Aborting ends every worker at once and rejects with a `CancelledError`. */
  signal?: AbortSignal;
  timeLimitMs?: number;
  /** The run's progress, shares added up; called as reports arrive. */
  onProgress?: (progress: RunProgress) => void;
  /** The rejection for an engine failure with this message. */
  failure(message: string): Error;
  /** The best value in a share's answer, counted in the progress when the share ends. */
  bestOf?: (result: unknown) => number | null;
  /** At most this many workers (default: one per job); a worker that answers takes the next job waiting. */
  workers?: number;
  /** The jobs are shares of one search: they meet at a shared threshold where workers can share memory. */
  meeting?: boolean;
}

interface Slot {
  worker: WorkerLike;
  /** Settles once the worker's engine is loaded; rejects with the load's failure text. */
  ready: Promise<void>;
  /** The reply handler of the call the worker serves. */
  listener: ((m: PoolReply) => void) | null;
  /** The collection the worker holds (as sent), and its key. */
  kept: { key: number; text: string } | null;
}

function isReply(v: unknown): v is PoolReply {
  return typeof v === "object" && v !== null && typeof (v as { type?: unknown }).type === "string";
}

/**
 * Engine workers started once and kept: loading a module instance costs a
 * noticeable fraction of a second, so every run after the first starts at
 * once. A run hands one job to each of the first workers and settles when
 * every job has answered. Runs take turns. A run that fails, times out or is
 * cancelled sets its stop cell, where memory can be shared (the engine then
 * ends a busy call within milliseconds, where a browser may let an ended
 * worker compute on for a second or two), and ends every worker; the next run
 * starts new ones.
 */
export class EnginePool {
  private slots: Slot[] = [];
  private turn: Promise<unknown> = Promise.resolve();
  private nextId = 1;
  private nextKey = 1;

  constructor(private readonly factory: () => WorkerLike) {}

  /** Workers alive now. */
  get size(): number {
    return this.slots.length;
  }

  run(jobs: readonly PoolJob[], options: PoolRunOptions): Promise<unknown[]> {
    // Copied now: later changes of the page's values must not reach the jobs.
    // Jobs that share one collection write it out once.
    const texts = new Map<readonly unknown[], string>();
    const textOf = (artifacts: readonly unknown[]) => {
      let text = texts.get(artifacts);
      if (text === undefined) texts.set(artifacts, (text = JSON.stringify(artifacts)));
      return text;
    };
    const copies: PreparedJob[] = jobs.map((j) => ({
      operation: j.operation,
      args: plainCopy(j.args),
      ...(j.collection ? { collection: { at: j.collection.at, text: textOf(j.collection.artifacts) } } : {}),
    }));
    const mine = this.turn.then(() => this.runNow(copies, options));
    this.turn = mine.catch(() => undefined);
    return mine;
  }

  /** Ends every worker now. */
  end(): void {
    const slots = this.slots;
    this.slots = [];
    for (const s of slots) {
      s.worker.onmessage = null;
      s.worker.onerror = null;
      s.worker.terminate();
    }
  }

  private start(): Slot {
    const worker = this.factory();
    const slot: Slot = { worker, ready: Promise.resolve(), listener: null, kept: null };
    slot.ready = new Promise<void>((resolve, reject) => {
      worker.onmessage = (event) => {
        const m = event.data;
        if (!isReply(m)) return;
        if (m.type === "ready") resolve();
        else if (m.type === "error" && m.id === undefined) reject(m.message);
        else slot.listener?.(m);
      };
      worker.onerror = (event) => {
        event.preventDefault?.();
        const message = event.message ?? "";
        reject(message);
        slot.listener?.({ type: "error", id: -1, message });
      };
    });
    slot.ready.catch(() => undefined);
    return slot;
  }

  /** The call message of `job` for `slot`: the collection's text only when the worker does not hold it yet. */
  private callFor(slot: Slot, id: number, job: PreparedJob): CallMessage {
    const message: CallMessage = { type: "call", id, operation: job.operation, args: job.args };
    const c = job.collection;
    if (c === undefined) return message;
    if (slot.kept?.text === c.text) return { ...message, collection: { at: c.at, key: slot.kept.key } };
    slot.kept = { key: this.nextKey++, text: c.text };
    return { ...message, collection: { at: c.at, key: slot.kept.key, text: c.text } };
  }

  private runNow(jobs: readonly PreparedJob[], options: PoolRunOptions): Promise<unknown[]> {
    return new Promise<unknown[]>((resolve, reject) => {
      if (options.signal?.aborted) {
        reject(new CancelledError());
        return;
      }
      const width = Math.max(1, Math.min(jobs.length, Math.floor(options.workers ?? jobs.length)));
      while (this.slots.length < width) this.slots.push(this.start());
      const slots = this.slots.slice(0, width);
      const progress = new ShareProgress(jobs.length);
      const results = new Array<unknown>(jobs.length);
      let left = jobs.length;
      let settled = false;
      let timer: ReturnType<typeof setTimeout> | undefined;
      // Set when the run fails or is cancelled: the busy workers end their calls within milliseconds.
      const stopCell = newStopCell();
      const onAbort = () => fail(new CancelledError());
      const finish = () => {
        settled = true;
        clearTimeout(timer);
        options.signal?.removeEventListener("abort", onAbort);
        for (const s of slots) s.listener = null;
      };
      const fail = (e: Error) => {
        if (settled) return;
        finish();
        if (stopCell) stop(stopCell);
        this.end();
        reject(e);
      };
      options.signal?.addEventListener("abort", onAbort, { once: true });
      if (options.timeLimitMs !== undefined) timer = setTimeout(() => fail(new Error(TIMEOUT_TEXT)), options.timeLimitMs);
      if (jobs.length === 0) {
        finish();
        resolve([]);
        return;
      }
      const meeting = options.meeting && jobs.length > 1 ? newMeetingPoint() : null;
      let next = 0;
      // The slot's next job, if one waits: jobs go out in order, each to the first free worker.
      const serve = (slot: Slot) => {
        if (settled || next >= jobs.length) return;
        const share = next++;
        const job = jobs[share]!;
        const id = this.nextId++;
        slot.listener = (m) => {
          if (settled || !("id" in m) || (m.id !== id && m.id !== -1)) return;
          if (m.type === "progress") options.onProgress?.(progress.update(share, m.progress));
          else if (m.type === "error") fail(options.failure(m.message));
          else if (m.type === "answer") {
            results[share] = m.result;
            const ended = progress.finish(share, options.bestOf?.(m.result) ?? null);
            if (ended) options.onProgress?.(ended);
            if (--left === 0) {
              finish();
              resolve(results);
            } else serve(slot);
          }
        };
        slot.ready.then(
          () => {
            if (settled) return;
            const call: CallMessage = { ...this.callFor(slot, id, job), ...(meeting ? { meeting } : {}), ...(stopCell ? { stop: stopCell } : {}) };
            slot.worker.postMessage(call);
          },
          (message: string) => fail(options.failure(message)),
        );
      };
      for (const slot of slots) serve(slot);
    });
  }
}

let factory: PoolWorkerFactory = browserPoolWorkerFactory;
let pool: EnginePool | null = null;

/** The page's pool of compute workers, made on first use. */
export function computePool(): EnginePool {
  pool ??= new EnginePool(factory);
  return pool;
}

/** Replaces the workers the pool starts (tests); the old pool's workers end. */
export function setPoolWorkerFactory(f: PoolWorkerFactory): void {
  pool?.end();
  pool = null;
  factory = f;
}

/** How many workers a run shares its work among: the setting, else the machine's cores (at most 8). */
export function computeWorkers(): number {
  const cores = typeof navigator === "undefined" ? undefined : navigator.hardwareConcurrency;
  return workerCount(settings.computeWorkers, cores);
}
