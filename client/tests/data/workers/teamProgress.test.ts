// The team page's bar over the built engine module: it moves inside the team
// search (the second stage when the members were searched apart), not only
// between the stages. The module reports every step here (no least interval),
// so what is seen does not depend on the machine's speed.
import { afterAll, describe, expect, it } from "vitest";
import { EnginePool } from "../../../data/workers/pool";
import type { RunProgress } from "../../../data/workers/progress";
import { runTeamOptimization } from "../../../data/workers/runners";
import { nodeEngine, SLOW } from "../../engine/engine";
import { artifactPool, optimizeRequest } from "../../engine/fixtures";
import { inProcessPoolWorkers } from "../helpers/poolHarness";

const { factory } = inProcessPoolWorkers((hooks) => nodeEngine({ ...hooks, progressIntervalMs: 0 }));
const pool = new EnginePool(factory);
afterAll(() => pool.end());

describe("the team search's progress", () => {
  it.each([
    // One worker: one call, the bar from 0 to 1; two: the members apart, then the search from one half.
    [1, 0],
    [2, 0.5],
  ] as const)("on %i workers the bar takes values inside the search stage from %s", async (workers, from) => {
    const artifacts = artifactPool(6);
    const input = {
      single_interfaces: [optimizeRequest(), optimizeRequest({ name: "MaxATK", params: "NoConfig" }), optimizeRequest({ name: "MaxHP", params: "NoConfig" })],
      weights: [1, 0.8, 0.6],
      hyper_param: { mva_step: 5, work_space: 300, max_re_optimize: 5, max_search: 40000, count: 50 },
    };
    const seen: RunProgress[] = [];
    const answer = await runTeamOptimization(input, artifacts, { workers, pool, onProgress: (p) => seen.push(p) });
    expect(answer.artifacts.length).toBeGreaterThan(0);
    const fractions = seen.map((p) => p.fraction);
    expect(fractions).toEqual([...fractions].sort((a, b) => a - b));
    expect(fractions.filter((f) => f === 1)).toHaveLength(1);
    expect(fractions.at(-1)).toBe(1);
    const inside = new Set(fractions.filter((f) => f > from && f < 1));
    expect(inside.size, fractions.join(" ")).toBeGreaterThan(2);
    // With the members apart, the search itself moves the bar between its half and the end.
    if (from > 0) expect(new Set(fractions.filter((f) => f > from + 0.05 && f < 0.95)).size, fractions.join(" ")).toBeGreaterThan(10);
  }, SLOW);
});
