// The interface's shared runs over the built engine module: the same answer
// on 1, 2 and 4 workers, and progress that ends once.
import { afterAll, describe, expect, it } from "vitest";
import { EnginePool } from "../../../data/workers/pool";
import type { RunProgress } from "../../../data/workers/progress";
import { runBestSet, runPotential, runSingleOptimization, runTeamOptimization } from "../../../data/workers/runners";
import { nodeEngine, SLOW } from "../../engine/engine";
import { artifactPool, atLevel, calculatorRequest, optimizeRequest } from "../../engine/fixtures";
import { inProcessPoolWorkers } from "../helpers/poolHarness";

const { factory, log } = inProcessPoolWorkers(nodeEngine);
const pool = new EnginePool(factory);
afterAll(() => pool.end());

const WORKERS = [1, 2, 4];

function expectSoundProgress(seen: RunProgress[]) {
  expect(seen.length).toBeGreaterThan(0);
  const fractions = seen.map((p) => p.fraction);
  expect(fractions).toEqual([...fractions].sort((a, b) => a - b));
  expect(fractions.filter((f) => f === 1)).toHaveLength(1);
  expect(fractions.at(-1)).toBe(1);
}

describe("runs shared among workers", () => {
  it("potential: one ranking however many workers, progress to the end once", async () => {
    const artifacts = artifactPool(3).map((a, i) => atLevel(a, [0, 4, 8, 12, 16][i % 5]!));
    const config = {
      ArtifactEff: Object.fromEntries(
        ["atk", "atk_p", "hp", "hp_p", "def", "def_p", "critical", "critical_damage", "elemental_mastery", "recharge"]
          .flatMap((s, i) => [[`${s}_use`, i % 2 === 0 || s.startsWith("critical")], [`${s}_weight`, 0.5 + i / 10]]),
      ),
    };
    const answers = [];
    for (const workers of WORKERS) {
      const seen: RunProgress[] = [];
      answers.push(await runPotential({ name: "ArtifactEff", config } as never, artifacts, { workers, pool, onProgress: (p) => seen.push(p) }));
      expectSoundProgress(seen);
    }
    expect(answers[0]!.map(([id]) => id).sort((x, y) => x - y)).toEqual(artifacts.map((a) => a.id));
    for (const a of answers.slice(1)) expect(a).toEqual(answers[0]);
  }, SLOW);

  it("best set: one answer for one seed however many workers", async () => {
    const { character, weapon } = calculatorRequest();
    const request = { character, weapon, target_function: { name: "MaxATK", params: "NoConfig" }, seed: 12345 };
    const answers = [];
    for (const workers of WORKERS) {
      const seen: RunProgress[] = [];
      answers.push(await runBestSet([request as never], { workers, pool, onProgress: (p) => seen.push(p) }));
      expectSoundProgress(seen);
      expect(seen.at(-1)!.best).toBe(answers.at(-1)!.at(-1)!.value);
    }
    expect(answers[0]!.length).toBeGreaterThan(0);
    for (const a of answers.slice(1)) expect(a).toEqual(answers[0]);
    expect(log.created).toBe(4);
  }, SLOW);

  it.each(["AStar", "Naive"] as const)("single search (%s): the shares merged are the search on one worker", async (algorithm) => {
    // Every piece twice under two ids: every value is shared by 32
    // combinations, so the top 100 is decided among ties by the id tuples.
    const once = artifactPool(3);
    const artifacts = [...once, ...once.map((a) => ({ ...structuredClone(a), id: a.id + 1000 }))];
    const request = { ...optimizeRequest(), algorithm };
    const answers = [];
    for (const workers of WORKERS) {
      const seen: RunProgress[] = [];
      answers.push(await runSingleOptimization(request, artifacts, { workers, pool, onProgress: (p) => seen.push(p) }));
      expectSoundProgress(seen);
      expect(seen.at(-1)!.best).toBe(answers.at(-1)![0]!.value);
    }
    expect(pool.size).toBeGreaterThanOrEqual(4);
    expect(answers[0]).toHaveLength(100);
    expect(answers[0]![0]!.ratio).toBe(1);
    expect(answers[0]![99]!.ratio).toBeLessThan(1);
    for (const a of answers.slice(1)) expect(a).toEqual(answers[0]);
  }, SLOW);

  it.each([
    // Twins fight over the same pieces: later passes withhold them.
    ["three twins, short lists", 3, { mva_step: 5, work_space: 4, max_re_optimize: 5, max_search: 20000, count: 20 }],
    ["two members, the default lists", 2, null],
  ] as const)("team search (%s): the members searched apart give the teams of one worker", async (_name, members, hyper) => {
    const artifacts = artifactPool(3);
    const input = {
      single_interfaces: Array.from({ length: members }, (_, i) =>
        i === 1 ? optimizeRequest({ name: "MaxATK", params: "NoConfig" }) : optimizeRequest(),
      ),
      weights: Array.from({ length: members }, (_, i) => 1 + i / 2),
      hyper_param: hyper === null ? null : { ...hyper },
    };
    const answers = [];
    for (const workers of WORKERS) {
      const seen: RunProgress[] = [];
      answers.push(await runTeamOptimization(input, artifacts, { workers, pool, onProgress: (p) => seen.push(p) }));
      expectSoundProgress(seen);
    }
    expect(answers[0]!.artifacts.length).toBeGreaterThan(0);
    for (const team of answers[0]!.artifacts) expect(team).toHaveLength(members);
    for (const a of answers.slice(1)) expect(a).toEqual(answers[0]);
  }, SLOW);
});
