import { describe, expect, it } from "vitest";
import {
  charactersOf,
  mainStatSlices,
  percent,
  setBars,
  setCombination,
  subStatRolls,
  weaponBars,
  type CharacterAnalysis,
} from "../../ui/pages/character/analysisView";

const analysis: CharacterAnalysis = {
  weapon_usage: [["StaffOfHoma", 0.6], ["DragonsBane", 0.01], ["WhiteTassel", 0.0099]],
  artifact_set_usage: [
    [{ Set4: "CrimsonWitchOfFlames" }, 0.5],
    [{ Set22: ["GladiatorsFinale", "ShimenawasReminiscence"] }, 0.2],
    [{ Set2: "GildedDreams" }, 0.1],
    ["Empty", 0.05],
    [{ Set4: "TheExile" }, 0.001],
  ],
  main_stat_usage: { Sand: { HPPercentage: 0.7, ATKPercentage: 0.01, Recharge: 0.29 } },
  artifact_sub_stat_statistics: { CriticalRate: 6.126, CriticalDamage: 8.004, HPPercentage: 2 },
};

describe("character analysis", () => {
  it("weapons with a share of at least 1 %, shown with one decimal", () => {
    expect(weaponBars(analysis).map((w) => [w.weapon, percent(w.share)])).toEqual([
      ["StaffOfHoma", "60.0%"],
      ["DragonsBane", "1.0%"],
    ]);
  });

  it.each([
    [{ Set4: "CrimsonWitchOfFlames" }, { kind: "four", sets: ["crimsonWitch"] }],
    [{ Set2: "GildedDreams" }, { kind: "two", sets: ["GildedDreams"] }],
    [{ Set22: ["GladiatorsFinale", "TheExile"] }, { kind: "twoTwo", sets: ["gladiatorFinale", "exile"] }],
    [{ Set22: ["GladiatorsFinale"] }, { kind: "none", sets: [] }],
    ["Empty", { kind: "none", sets: [] }],
    [null, { kind: "none", sets: [] }],
  ])("set combination %j is %j (set keys for the pictures)", (raw, expected) => {
    expect(setCombination(raw)).toEqual(expected);
  });

  it("set combinations below 1 % are left out", () => {
    expect(setBars(analysis).map((b) => b.share)).toEqual([0.5, 0.2, 0.1, 0.05]);
  });

  it("pie slices above 1 %, as stat keys; a slot without data has none", () => {
    expect(mainStatSlices(analysis, "Sand")).toEqual([
      { stat: "lifePercentage", share: 0.7 },
      { stat: "recharge", share: 0.29 },
    ]);
    expect(mainStatSlices(analysis, "Head")).toEqual([]);
  });

  it("average rolls rounded to two decimals, highest first", () => {
    expect(subStatRolls(analysis)).toEqual([
      { stat: "criticalDamage", rolls: 8 },
      { stat: "critical", rolls: 6.13 },
      { stat: "lifePercentage", rolls: 2 },
    ]);
  });

  it("an element's characters, highest rarity first", () => {
    const all = [
      { name: "a", element: "Pyro", star: 4 },
      { name: "b", element: "Cryo", star: 5 },
      { name: "c", element: "Pyro", star: 5 },
    ];
    expect(charactersOf(all, "Pyro").map((c) => c.name)).toEqual(["c", "a"]);
  });
});
