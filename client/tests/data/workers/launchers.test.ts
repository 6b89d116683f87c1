import { afterEach, describe, expect, it, vi } from "vitest";
import { reactive } from "vue";
import type { OptimizeArtifactInterface } from "../../../data/engine/api";
import { CancelledError, launch, setWorkerFactory } from "../../../data/workers/launch";
import { launchBestSet, launchPotential, launchSingleOptimization, launchTeamOptimization } from "../../../data/workers/launchers";
import { fakeEngine, inProcessWorkers } from "../helpers/workerHarness";
import { recordNotifications } from "../helpers/recordingNotifier";

const config = {
  character: { name: "HuTao", level: 90, ascend: false, constellation: 0, skill1: 8, skill2: 8, skill3: 8, params: "NoConfig" },
  weapon: { name: "StaffOfHoma", level: 90, ascend: false, refine: 1, params: "NoConfig" },
  target_function: { name: "HuTaoDefault", params: "NoConfig" },
  buffs: [],
} as OptimizeArtifactInterface;
const art = { set_name: "CrimsonWitchOfFlames", slot: "Flower" as const, level: 20, star: 5, main_stat: ["HPFixed", 4780] as [string, number], sub_stats: [], id: 3 };

function use(answers: Record<string, unknown>, load?: () => Promise<never>) {
  const { engine, calls } = fakeEngine(answers);
  const { factory, log } = inProcessWorkers(load ?? (async () => engine));
  setWorkerFactory(factory);
  return { calls, log };
}

/** Let messages cross the channel. */
const crossings = async (n = 10) => {
  for (let i = 0; i < n; i++) await new Promise((r) => setImmediate(r));
};

afterEach(() => vi.useRealTimers());

describe("launchers", () => {
  it("posts the request on ready and resolves with the answer; the worker ends after its one request", async () => {
    const results = [{ flower: 3, value: 10, ratio: 1 }];
    const { calls, log } = use({ optimize: results });
    // A reactive request cannot cross a channel as it is: the launcher copies it.
    const request = reactive({ ...config, buffs: [{ name: "BennettQ", config: "NoConfig" }] });
    expect(await launchSingleOptimization(request as never, [art])).toEqual(results);
    expect(calls).toEqual([{ op: "optimize", args: [{ ...config, buffs: [{ name: "BennettQ", config: "NoConfig" }] }, [art]] }]);
    expect(log).toEqual({ created: ["singleOptimize"], terminated: 1 });
  });

  it("answers each kind from its own engine operation", async () => {
    const team = { artifacts: [[{ flower: 3 }]] };
    const { calls, log } = use({ optimize_team2: team, get_potential: [[3, 1.5]], calc_artifact_best_set: [{ value: 1 }, { value: 2 }] });
    expect(await launchTeamOptimization({ single_interfaces: [config], weights: [1] }, [art])).toEqual(team);
    expect(await launchPotential({ name: "ArtifactEff", config: "NoConfig" }, [art])).toEqual([[3, 1.5]]);
    expect(await launchBestSet([{ character: config.character, weapon: config.weapon, target_function: config.target_function }])).toEqual([{ value: 1 }, { value: 2 }]);
    expect(calls.map((c) => c.op)).toEqual(["optimize_team2", "get_potential", "calc_artifact_best_set"]);
    expect(calls[1]!.args).toEqual([[art], { name: "ArtifactEff", config: "NoConfig" }]);
    expect(log.created).toEqual(["teamOptimize", "potential", "compute"]);
    expect(log.terminated).toBe(3);
  });

  it.each([
    // The engine's reason reaches the page for every kind, the single search included.
    ["single optimisation", () => launchSingleOptimization(config, [art]), "计算发生错误：missing field `config`"],
    ["potential", () => launchPotential({ name: "ArtifactEff" }, [art]), "计算发生错误：missing field `config`"],
    ["best set", () => launchBestSet([{}] as never), "计算发生错误：missing field `config`"],
    ["team optimisation", () => launchTeamOptimization({ single_interfaces: [], weights: [] }, []), "missing field `config`"],
  ])("rejects a %s whose engine fails with its failure text", async (_w, start, text) => {
    const failure = new Error("missing field `config`");
    use({ optimize: failure, get_potential: failure, calc_artifact_best_set: failure, optimize_team2: failure });
    await expect(start()).rejects.toThrow(new Error(text));
  });

  it("answers a general computation with an unknown dispatch with null", async () => {
    const { calls } = use({});
    const answer = await launch("compute", { dispatch: "nothing_such", args: [1] }, {
      isAnswer: (m) => m.type === "result",
      payload: (m: { result: unknown }) => m.result,
      failure: (m) => new Error(m),
    });
    expect(answer).toBeNull();
    expect(calls).toEqual([]);
  });

  it.each([
    ["single optimisation", (limit?: number) => launchSingleOptimization(config, [art], limit), 600_000],
    ["potential", (limit?: number) => launchPotential({ name: "ArtifactEff" }, [art], limit), 120_000],
    ["best set", (limit?: number) => launchBestSet([{}] as never, limit), 120_000],
  ])("times a %s out after its limit; a late answer is ignored", async (_w, start, limit) => {
    vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout"] });
    const { engine, calls } = fakeEngine({ optimize: [], get_potential: [], calc_artifact_best_set: [] });
    // The engine is ready only after the limit: its answer comes too late.
    const { factory, log } = inProcessWorkers(() => new Promise((r) => setTimeout(() => r(engine), limit + 5000)));
    setWorkerFactory(factory);
    let outcome: unknown = "pending";
    start().then((v) => (outcome = v), (e: Error) => (outcome = e.message));
    await vi.advanceTimersByTimeAsync(limit - 1);
    expect(outcome).toBe("pending");
    await vi.advanceTimersByTimeAsync(1);
    expect(outcome).toBe("计算超时");
    expect(log.terminated).toBe(1);
    await vi.advanceTimersByTimeAsync(10_000);
    await crossings();
    expect(outcome).toBe("计算超时");
    expect(calls).toEqual([]);
  });

  it("honours a caller's own time limit", async () => {
    vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout"] });
    use({}, () => new Promise(() => undefined));
    const run = launchSingleOptimization(config, [art], 1000);
    const outcome = expect(run).rejects.toThrow("计算超时");
    await vi.advanceTimersByTimeAsync(1000);
    await outcome;
  });

  it("reports an engine that fails to load instead of leaving the caller waiting", async () => {
    const rec = recordNotifications();
    use({}, () => Promise.reject(new Error("wasm instantiate failed")));
    await expect(launchTeamOptimization({ single_interfaces: [], weights: [] }, [])).rejects.toThrow("wasm instantiate failed");
    await expect(launchPotential({ name: "ArtifactEff" }, [])).rejects.toThrow("计算发生错误：wasm instantiate failed");
    expect(rec.log.some((l) => l.startsWith("error from compute potential worker: "))).toBe(true);
  });

  it("turns a worker's error event into the kind's failure", async () => {
    setWorkerFactory(() => {
      const w = { onmessage: null, onerror: null as ((e: { message?: string }) => void) | null, postMessage: () => undefined, terminate: vi.fn() };
      setTimeout(() => w.onerror?.({ message: "script failed to load" }), 0);
      return w;
    });
    await expect(launchPotential({ name: "ArtifactEff" }, [])).rejects.toThrow("计算发生错误：script failed to load");
    await expect(launchSingleOptimization(config, [])).rejects.toThrow(new Error("计算发生错误：script failed to load"));
  });

  it.each([
    ["single optimisation", (signal: AbortSignal) => launchSingleOptimization(config, [art], undefined, signal)],
    ["team optimisation", (signal: AbortSignal) => launchTeamOptimization({ single_interfaces: [config], weights: [1] }, [art], signal)],
    ["potential", (signal: AbortSignal) => launchPotential({ name: "ArtifactEff" }, [art], undefined, signal)],
    ["best set", (signal: AbortSignal) => launchBestSet([{}] as never, undefined, signal)],
  ])("a cancelled %s ends its worker at once and never reaches the engine", async (_w, start) => {
    const { engine, calls } = fakeEngine({ optimize: [], optimize_team2: {}, get_potential: [], calc_artifact_best_set: [] });
    let ready: (e: typeof engine) => void = () => undefined;
    const { factory, log } = inProcessWorkers(() => new Promise((r) => (ready = r)));
    setWorkerFactory(factory);
    const abort = new AbortController();
    const run = start(abort.signal);
    abort.abort();
    await expect(run).rejects.toBeInstanceOf(CancelledError);
    expect(log.terminated).toBe(1);
    ready(engine);
    await crossings();
    expect(calls).toEqual([]);
    // An already aborted signal starts nothing that could answer.
    await expect(start(abort.signal)).rejects.toBeInstanceOf(CancelledError);
  });
});
