// The workers over the built engine module (not a fake): each kind answers a
// real request, and an engine failure reaches the caller as the kind's text.
import { afterAll, describe, expect, it } from "vitest";
import { setWorkerFactory } from "../../../data/workers/launch";
import { browserWorkerFactory } from "../../../data/workers/workerFactory";
import {
  launchBestSet,
  launchPotential,
  launchSingleOptimization,
  launchTeamOptimization,
  rankBestSets,
} from "../../../data/workers/launchers";
import { TEAM_HYPER_PARAM } from "../../../data/workers/requests";
import { nodeEngine, SLOW } from "../../engine/engine";
import { artifactPool, atLevel, calculatorRequest, optimizeRequest } from "../../engine/fixtures";
import { inProcessWorkers } from "../helpers/workerHarness";

const { factory, log } = inProcessWorkers(nodeEngine);
setWorkerFactory(factory);
afterAll(() => setWorkerFactory(browserWorkerFactory));

describe("workers over the engine module", () => {
  it("single optimisation: results best first, each slot a piece of that slot", async () => {
    const pool = artifactPool(2);
    const results = await launchSingleOptimization(optimizeRequest(), pool);
    expect(results.length).toBeGreaterThan(1);
    expect(results[0]!.ratio).toBe(1);
    const slotOf = new Map(pool.map((a) => [a.id, a.slot.toLowerCase()]));
    for (const slot of ["flower", "feather", "sand", "goblet", "head"] as const) {
      expect(slotOf.get(results[0]![slot]!)).toBe(slot);
    }
  }, SLOW);

  it("team optimisation: two members with one set-up never share a piece", async () => {
    const pool = artifactPool(2);
    const member = optimizeRequest();
    const answer = await launchTeamOptimization(
      { single_interfaces: [member, structuredClone(member)], weights: [1, 1], hyper_param: TEAM_HYPER_PARAM },
      pool,
    );
    const [first, second] = answer.artifacts[0] ?? [];
    expect(first && second).toBeTruthy();
    const ids = (r: Record<string, number | null | undefined>) =>
      ["flower", "feather", "sand", "goblet", "head"].map((s) => r[s]).filter((id) => id != null);
    const shared = ids(first as never).filter((id) => ids(second as never).includes(id));
    expect(shared).toEqual([]);
  }, SLOW);

  it("potential and best set answer; a malformed request fails with the kind's text", async () => {
    const pool = artifactPool(1).map((a) => atLevel(a, 8));
    const config = {
      ArtifactEff: Object.fromEntries(
        ["atk", "atk_p", "hp", "hp_p", "def", "def_p", "critical", "critical_damage", "elemental_mastery", "recharge"]
          .flatMap((s) => [[`${s}_use`, s.startsWith("critical")], [`${s}_weight`, 1]]),
      ),
    };
    const ranked = await launchPotential({ name: "ArtifactEff", config } as never, pool);
    expect(ranked.map(([id]) => id).sort((x, y) => x - y)).toEqual(pool.map((a) => a.id));

    const { character, weapon } = calculatorRequest();
    const entries = rankBestSets(
      await launchBestSet([{ character, weapon, target_function: { name: "MaxATK", params: "NoConfig" } } as never]),
    );
    expect(entries[0]!.ratio).toBe(1);
    for (const e of entries) expect(e.ratio).toBeLessThanOrEqual(1);

    await expect(launchPotential({ name: "NoSuchFunction", config: "NoConfig" } as never, pool)).rejects.toThrow(
      /^计算发生错误：unknown variant `NoSuchFunction`/,
    );
    expect(log.terminated).toBe(log.created.length);
  }, SLOW);
});
