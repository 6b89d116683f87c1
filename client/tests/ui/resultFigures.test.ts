// A shown result's figures agree with the result: the damage table, computed with the set
// effects the optimisation assumed, gives back the objective the result bar shows.
import { beforeAll, describe, expect, it } from "vitest";
import { toEngineArtifact } from "../../data/artifact/engineForm";
import type { ArtifactRecord } from "../../data/artifact/record";
import type { ZeloEngine } from "../../data/engine/api";
import { tableOnlyCatalogue } from "../../data/preset/catalogue";
import { defaultSetEffectConfig } from "../../data/preset/setEffectConfig";
import { buildPresetRequest } from "../../data/workers/requests";
import {
  changeCharacter,
  defaultPlanState,
  figuresConfig,
  liveRecords,
  presetItemOf,
  resultIds,
  type PlanState,
} from "../../ui/pages/calculate/planState";
import { SLOW, nodeEngine } from "../engine/engine";

let engine: ZeloEngine;
const defaults = defaultSetEffectConfig(tableOnlyCatalogue());

beforeAll(async () => {
  engine = await nodeEngine();
}, SLOW);

const SUBS = [{ name: "critical", value: 0.105 }, { name: "criticalDamage", value: 0.21 }, { name: "attackPercentage", value: 0.099 }, { name: "lifePercentage", value: 0.099 }];
const piece = (id: number, setName: string, position: ArtifactRecord["position"], main: string, value: number): ArtifactRecord => ({
  setName, position, mainTag: { name: main, value }, level: 20, star: 5, omit: false, id, contentHash: String(id),
  normalTags: SUBS.filter((s) => s.name !== main).slice(0, 3),
});

// Shimenawa's four-piece and a Crimson Witch goblet or circlet: HuTao's objective assumes both sets' effects.
const collection: ArtifactRecord[] = [
  piece(1, "shimenawaReminiscence", "flower", "lifeStatic", 4780),
  piece(2, "shimenawaReminiscence", "feather", "attackStatic", 311),
  piece(3, "shimenawaReminiscence", "sand", "lifePercentage", 0.466),
  piece(4, "shimenawaReminiscence", "cup", "fireBonus", 0.466),
  piece(5, "crimsonWitch", "cup", "fireBonus", 0.466),
  piece(6, "shimenawaReminiscence", "head", "criticalDamage", 0.622),
  piece(7, "crimsonWitch", "head", "critical", 0.311),
];
const CHARGED = 7;

function optimised(): { s: PlanState; value: number } {
  const s = defaultPlanState(defaults);
  changeCharacter(s, "HuTao");
  s.weapon = { name: "StaffOfHoma", level: "90-", refine: 1, params: "NoConfig" };
  s.skillIndex = CHARGED;
  const request = buildPresetRequest(presetItemOf(s));
  const results = engine.OptimizeSingleWasm.optimize(request, collection.map(toEngineArtifact));
  expect(results.length).toBeGreaterThan(0);
  s.results = results;
  s.shownResult = 1;
  s.artifactIds = resultIds(results[0]!);
  s.resultConfig = engine.CommonInterface.get_assumed_artifact_config(request.character, request.weapon, request.target_function);
  return { s, value: results[0]!.value };
}

/** HuTao's default objective from the table's rows: half plain, half vaporized charged attack. */
function objectiveFromTable(s: PlanState): number {
  const chosen = s.artifactIds.map((id) => collection.find((a) => a.id === id));
  const r = liveRecords(s, chosen, defaults);
  const a = engine.CalculatorInterface.get_damage_analysis(r.calculator, null);
  expect(a.vaporize).toBeTruthy();
  const rate = (s.tfParams as { HuTaoDefault: { vaporize_rate: number } }).HuTaoDefault.vaporize_rate;
  return (1 - rate) * a.normal.expectation + rate * a.vaporize!.expectation;
}

describe("a shown result's figures", () => {
  it("recompute the result bar's objective from the damage table", () => {
    const { s, value } = optimised();
    expect(figuresConfig(s, [], defaults).fromResult).toBe(true);
    expect(objectiveFromTable(s)).toBeCloseTo(value, 6);
  }, SLOW);

  it("use the page's own set effects when the player switches, and again once the artifacts change", () => {
    const { s, value } = optimised();
    s.figuresUse = "page";
    expect(figuresConfig(s, [], defaults).fromResult).toBe(false);
    // The page's Shimenawa at rest gives less than the optimisation's full uptime.
    expect(objectiveFromTable(s)).toBeLessThan(value * 0.99);
    s.figuresUse = "result";
    s.artifactIds = [...s.artifactIds];
    s.artifactIds[4] = s.artifactIds[4] === 6 ? 7 : 6;
    expect(figuresConfig(s, [], defaults).fromResult).toBe(false);
  }, SLOW);
});
