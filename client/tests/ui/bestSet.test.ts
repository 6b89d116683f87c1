import { describe, expect, it } from "vitest";
import type { BestSetEntry } from "../../data/engine/api";
import { rankBestSets } from "../../data/workers/launchers";
import { bestSetRows } from "../../ui/pages/best-set/bestSet";

describe("best-set table", () => {
  it("ranks best first and draws sets, main stats and value with its percentage", () => {
    const answer: BestSetEntry[] = [
      { set_type: { Set22: ["GladiatorsFinale", "CrimsonWitchOfFlames"] }, stats: ["HPPercentage", "ElementalMastery", "HealingBonus"], value: 1500 },
      { set_type: "Misc", stats: ["Recharge", "PhysicalBonus", "CriticalDamage"], value: 1800 },
      { set_type: { Set2: "GladiatorsFinale" }, stats: ["ATKPercentage", "PyroBonus", "CriticalRate"], value: 1900 },
      { set_type: { Set4: "CrimsonWitchOfFlames" }, stats: ["ATKPercentage", "PyroBonus", "CriticalDamage"], value: 2000 },
    ];
    expect(bestSetRows(rankBestSets(answer))).toEqual([
      { index: 1, set: { kind: "count", set: "crimsonWitch", pieces: 4 }, stats: ["attackPercentage", "fireBonus", "criticalDamage"], valueText: "2000.0/100.0% " },
      { index: 2, set: { kind: "count", set: "gladiatorFinale", pieces: 2 }, stats: ["attackPercentage", "fireBonus", "critical"], valueText: "1900.0/95.0% " },
      { index: 3, set: { kind: "none" }, stats: ["recharge", "physicalBonus", "criticalDamage"], valueText: "1800.0/90.0% " },
      { index: 4, set: { kind: "pair", sets: ["gladiatorFinale", "crimsonWitch"] }, stats: ["lifePercentage", "elementalMastery", "cureEffect"], valueText: "1500.0/75.0% " },
    ]);
  });
});
