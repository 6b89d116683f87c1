import { afterEach, describe, expect, it } from "vitest";
import type { EngineProgress, ZeloEngine } from "../../../data/engine/api";
import type { EngineHooks } from "../../../data/engine/loader";
import { CancelledError } from "../../../data/workers/launch";
import { EnginePool } from "../../../data/workers/pool";
import type { RunProgress } from "../../../data/workers/progress";
import { LOST_COLLECTION_TEXT, serveEngineWorker } from "../../../data/workers/engineWorkerBody";
import type { CallMessage } from "../../../data/workers/poolProtocol";
import type { WorkerLike } from "../../../data/workers/workerFactory";
import { inProcessPoolWorkers } from "../helpers/poolHarness";
import { channelWorker } from "../helpers/workerHarness";

/** Let messages cross the channels. */
const crossings = async (n = 20) => {
  for (let i = 0; i < n; i++) await new Promise((r) => setImmediate(r));
};

/**
 * An engine double whose potential call reports progress in `steps` and
 * answers the ids it got with a score; "boom" in a slice makes it fail.
 */
function fakeLoader(options: { steps?: number } = {}) {
  const calls: unknown[][] = [];
  let loads = 0;
  const load = async (hooks?: EngineHooks): Promise<ZeloEngine> => {
    loads++;
    const potential = (artifacts: { id: number | string }[]) => {
      calls.push(artifacts.map((a) => a.id));
      if (artifacts.some((a) => a.id === "boom")) throw new Error("bad artifact");
      const steps = options.steps ?? 2;
      for (let k = 1; k <= steps; k++) {
        const p: EngineProgress = { done: k, planned: steps, evaluations: k * artifacts.length, best: k, elapsedSeconds: 0 };
        hooks?.onProgress?.(p);
      }
      return artifacts.map((a) => [a.id, 1]);
    };
    return { PotentialInterface: { get_potential: potential } } as unknown as ZeloEngine;
  };
  return { load, calls, loads: () => loads };
}

const job = (ids: (number | string)[]) => ({ operation: "PotentialInterface.get_potential", args: [ids.map((id) => ({ id })), {}] });
const failure = (m: string) => new Error("failed: " + m);

/** The same call with its collection kept by the workers between runs. */
const keptJob = (artifacts: { id: number | string }[]) => ({
  operation: "PotentialInterface.get_potential",
  args: [{}],
  collection: { at: 0, artifacts },
});

/** Pooled workers whose call messages are recorded as they cross. */
function recordingWorkers(load: Parameters<typeof inProcessPoolWorkers>[0]) {
  const inner = inProcessPoolWorkers(load);
  const sent: CallMessage[] = [];
  const factory = (): WorkerLike => {
    const w = inner.factory();
    const post = w.postMessage.bind(w);
    w.postMessage = (m) => {
      sent.push(m as CallMessage);
      post(m);
    };
    return w;
  };
  return { factory, log: inner.log, sent };
}

let pool: EnginePool | null = null;
afterEach(() => pool?.end());

describe("engine pool", () => {
  it("starts its workers once and keeps them for the next runs; answers come in share order", async () => {
    const engine = fakeLoader();
    const { factory, log } = inProcessPoolWorkers(engine.load);
    pool = new EnginePool(factory);
    expect(await pool.run([job([1, 2]), job([3]), job([4, 5])], { failure })).toEqual([
      [[1, 1], [2, 1]],
      [[3, 1]],
      [[4, 1], [5, 1]],
    ]);
    expect(await pool.run([job([6]), job([7])], { failure })).toEqual([[[6, 1]], [[7, 1]]]);
    expect(await pool.run([job([8]), job([9]), job([10]), job([11])], { failure })).toHaveLength(4);
    expect(log.created).toBe(4);
    expect(engine.loads()).toBe(4);
    expect(log.terminated).toBe(0);
    expect(pool.size).toBe(4);
  });

  it("adds the shares' progress up: never back, the end once, after every share", async () => {
    const engine = fakeLoader({ steps: 5 });
    const { factory } = inProcessPoolWorkers(engine.load);
    pool = new EnginePool(factory);
    const seen: RunProgress[] = [];
    await pool.run([job([1, 2]), job([3, 4, 5])], { failure, onProgress: (p) => seen.push(p) });
    const fractions = seen.map((p) => p.fraction);
    expect(fractions).toEqual([...fractions].sort((a, b) => a - b));
    expect(fractions.filter((f) => f === 1)).toHaveLength(1);
    expect(fractions.at(-1)).toBe(1);
    expect(seen.at(-1)!.evaluations).toBe(5 * 2 + 5 * 3);
    expect(seen.at(-1)!.best).toBe(5);
  });

  it("a failed share rejects the run with its failure text and ends every worker", async () => {
    const engine = fakeLoader();
    const { factory, log } = inProcessPoolWorkers(engine.load);
    pool = new EnginePool(factory);
    await expect(pool.run([job([1]), job(["boom"]), job([3])], { failure })).rejects.toThrow("failed: bad artifact");
    expect(log.alive()).toBe(0);
    // The next run starts new workers and succeeds.
    expect(await pool.run([job([1])], { failure })).toEqual([[[1, 1]]]);
    expect(log.alive()).toBe(1);
  });

  it("cancelling ends every worker at once; the late answers change nothing", async () => {
    // Engines that are slow to load: the run is cancelled while every share waits.
    let release: () => void = () => undefined;
    const gate = new Promise<void>((r) => (release = r));
    const engine = fakeLoader();
    const { factory, log } = inProcessPoolWorkers(async (hooks) => {
      await gate;
      return engine.load(hooks);
    });
    pool = new EnginePool(factory);
    const abort = new AbortController();
    const run = pool.run([job([1]), job([2]), job([3])], { failure, signal: abort.signal });
    await crossings();
    expect(log.alive()).toBe(3);
    abort.abort();
    await expect(run).rejects.toBeInstanceOf(CancelledError);
    expect(log.alive()).toBe(0);
    release();
    await crossings();
    expect(engine.calls).toEqual([]);
    // An already aborted signal starts nothing.
    await expect(pool.run([job([1])], { failure, signal: abort.signal })).rejects.toBeInstanceOf(CancelledError);
    expect(log.created).toBe(3);
  });

  it("cancelling tells a busy engine call at its next check; other runs and calls are not cancelled", async () => {
    // The call cancels its own run half-way (a click while the engine computes) and asks the hook before and after.
    const seen: [boolean, boolean][] = [];
    let cancelMidCall: () => void = () => undefined;
    const load = async (hooks?: EngineHooks): Promise<ZeloEngine> =>
      ({
        PotentialInterface: {
          get_potential: () => {
            const before = hooks?.cancelRequested?.() ?? false;
            cancelMidCall();
            seen.push([before, hooks?.cancelRequested?.() ?? false]);
            return [];
          },
        },
      }) as unknown as ZeloEngine;
    const { factory } = inProcessPoolWorkers(load);
    pool = new EnginePool(factory);
    expect(await pool.run([job([1]), job([2])], { failure })).toEqual([[], []]);
    expect(seen).toEqual([[false, false], [false, false]]);

    const abort = new AbortController();
    cancelMidCall = () => abort.abort();
    seen.length = 0;
    await expect(pool.run([job([1])], { failure, signal: abort.signal })).rejects.toBeInstanceOf(CancelledError);
    expect(seen).toEqual([[false, true]]);

    // The next run has a cell of its own.
    cancelMidCall = () => undefined;
    seen.length = 0;
    await pool.run([job([1])], { failure });
    expect(seen).toEqual([[false, false]]);
  });

  it("runs take turns: a second run waits for the first", async () => {
    const engine = fakeLoader();
    const { factory } = inProcessPoolWorkers(engine.load);
    pool = new EnginePool(factory);
    const order: string[] = [];
    const first = pool.run([job([1]), job([2])], { failure }).then(() => order.push("first"));
    const second = pool.run([job([3]), job([4])], { failure }).then(() => order.push("second"));
    await Promise.all([first, second]);
    expect(order).toEqual(["first", "second"]);
    // Each run's shares go out together; the second's only after the first's answers.
    const sorted = (calls: unknown[][]) => calls.flat().sort();
    expect(sorted(engine.calls.slice(0, 2))).toEqual([1, 2]);
    expect(sorted(engine.calls.slice(2))).toEqual([3, 4]);
  });

  it("an unknown operation and an engine that fails to load reject with the failure text", async () => {
    const engine = fakeLoader();
    const good = inProcessPoolWorkers(engine.load);
    pool = new EnginePool(good.factory);
    await expect(pool.run([{ operation: "Nothing.such", args: [] }], { failure })).rejects.toThrow("failed: unknown operation `Nothing.such`");
    const bad = inProcessPoolWorkers(() => Promise.reject(new Error("wasm instantiate failed")));
    pool = new EnginePool(bad.factory);
    await expect(pool.run([job([1]), job([2])], { failure })).rejects.toThrow("failed: wasm instantiate failed");
    expect(bad.log.alive()).toBe(0);
  });

  it("more jobs than workers: each worker takes the next job as it answers; answers in job order, the end once", async () => {
    const engine = fakeLoader({ steps: 3 });
    const { factory, log } = inProcessPoolWorkers(engine.load);
    pool = new EnginePool(factory);
    const seen: RunProgress[] = [];
    const answers = await pool.run([job([1]), job([2, 3]), job([4]), job([5]), job([6, 7])], {
      failure,
      workers: 2,
      onProgress: (p) => seen.push(p),
    });
    expect(answers).toEqual([[[1, 1]], [[2, 1], [3, 1]], [[4, 1]], [[5, 1]], [[6, 1], [7, 1]]]);
    expect(log.created).toBe(2);
    expect(engine.calls.flat().sort()).toEqual([1, 2, 3, 4, 5, 6, 7]);
    const fractions = seen.map((p) => p.fraction);
    expect(fractions).toEqual([...fractions].sort((a, b) => a - b));
    expect(fractions.filter((f) => f === 1)).toHaveLength(1);
    expect(seen.at(-1)!.evaluations).toBe(3 * 7);
  });

  it("an unchanged collection crosses to each worker once; a changed one, and new workers after a failure, get it again", async () => {
    const engine = fakeLoader();
    const { factory, sent } = recordingWorkers(engine.load);
    pool = new EnginePool(factory);
    const texts = () => sent.map((m) => m.collection?.text !== undefined);
    const first = [{ id: 1 }, { id: 2 }];
    // Two workers, then the same pieces again as new objects, as the pages build them.
    expect(await pool.run([keptJob(first), keptJob([{ id: 3 }])], { failure })).toEqual([[[1, 1], [2, 1]], [[3, 1]]]);
    expect(await pool.run([keptJob(structuredClone(first)), keptJob([{ id: 3 }])], { failure })).toEqual([[[1, 1], [2, 1]], [[3, 1]]]);
    expect(texts()).toEqual([true, true, false, false]);
    // One worker's share changes: only that one crosses again; the answers follow the change.
    expect(await pool.run([keptJob(first), keptJob([{ id: 4 }])], { failure })).toEqual([[[1, 1], [2, 1]], [[4, 1]]]);
    expect(texts().slice(4)).toEqual([false, true]);
    // A job without a collection leaves what the worker holds.
    await pool.run([job([9])], { failure });
    await pool.run([keptJob(first)], { failure });
    expect(texts().slice(7)).toEqual([false]);
    // A failed run ends the workers: their successors are sent the collection again.
    await expect(pool.run([keptJob([{ id: "boom" }])], { failure })).rejects.toThrow("failed: bad artifact");
    expect(await pool.run([keptJob(first), keptJob([{ id: 4 }])], { failure })).toEqual([[[1, 1], [2, 1]], [[4, 1]]]);
    expect(texts().slice(-2)).toEqual([true, true]);
    expect(engine.calls.at(-1)).toEqual([4]);
  });

  it("a worker asked for a collection it does not hold fails that call with a clear message and serves the next", async () => {
    const engine = fakeLoader();
    const replies: unknown[] = [];
    const worker = channelWorker((scope) => serveEngineWorker(scope, engine.load), () => undefined);
    worker.onmessage = (e) => replies.push(e.data);
    await crossings();
    const call = (id: number, collection: CallMessage["collection"]) =>
      worker.postMessage({ type: "call", id, operation: "PotentialInterface.get_potential", args: [{}], collection } satisfies CallMessage);
    call(1, { at: 0, key: 7 });
    call(2, { at: 0, key: 7, text: JSON.stringify([{ id: 5 }]) });
    call(3, { at: 0, key: 7 });
    call(4, { at: 0, key: 8 });
    call(5, { at: 0, key: 9, text: "[{" });
    await crossings();
    worker.terminate();
    expect(replies.filter((r) => (r as { type: string }).type !== "progress").slice(1)).toEqual([
      { type: "error", id: 1, message: LOST_COLLECTION_TEXT },
      { type: "answer", id: 2, result: [[5, 1]] },
      { type: "answer", id: 3, result: [[5, 1]] },
      { type: "error", id: 4, message: LOST_COLLECTION_TEXT },
      { type: "error", id: 5, message: expect.stringContaining("JSON") },
    ]);
  });
  it("shares of one search meet at one shared threshold; other runs and single jobs meet nobody", async () => {
    // Each share brings its own value and answers what it learnt from the others.
    const load = async (hooks?: EngineHooks): Promise<ZeloEngine> =>
      ({
        PotentialInterface: {
          get_potential: (artifacts: { id: number }[]) => [[0, hooks?.exchangeThreshold?.(artifacts[0]!.id) ?? null]],
        },
      }) as unknown as ZeloEngine;
    const pool = new EnginePool(inProcessPoolWorkers(load).factory);
    const learnt = async (values: number[], meeting: boolean) =>
      (await pool.run(values.map((v) => job([v])), { failure, workers: 1, meeting })).map((a) => (a as [number, number][])[0]![1]);
    try {
      // On one worker the shares run in turn: each meets the best before it.
      expect(await learnt([5, 9, 7], true)).toEqual([5, 9, 9]);
      expect(await learnt([1, 2], true)).toEqual([1, 2]); // a new run starts from nothing
      expect(await learnt([5, 9, 7], false)).toEqual([-Infinity, -Infinity, -Infinity]);
      expect(await learnt([5], true)).toEqual([-Infinity]);
    } finally {
      pool.end();
    }
  });
});
