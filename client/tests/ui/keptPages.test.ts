// What the plan, team, potential and best-set pages take back of a kept state: all of a
// well-formed one, and a fresh page's parts where the kept one is broken or out of date.
import { describe, expect, it } from "vitest";
import { tableOnlyCatalogue } from "../../data/preset/catalogue";
import { defaultSetEffectConfig } from "../../data/preset/setEffectConfig";
import { checkKeptBestSet } from "../../ui/pages/best-set/bestSet";
import { changeCharacter, defaultPlanState, restorePlanState } from "../../ui/pages/calculate/planState";
import { checkKeptPotential, defaultParams, POTENTIAL_FUNCTIONS } from "../../ui/pages/potential/potential";
import { checkKeptTeam } from "../../ui/pages/team-optimization/team";

const defaults = defaultSetEffectConfig(tableOnlyCatalogue());
const json = <T>(v: T): T => JSON.parse(JSON.stringify(v)) as T;

describe("the plan page's kept state", () => {
  function changed() {
    const s = defaultPlanState(defaults);
    changeCharacter(s, "HuTao");
    s.artifactIds = [3, 4, -1, -1, 9];
    s.results = [{ flower: 3, feather: 4, head: 9, value: 12.5, ratio: 1 }];
    s.shownResult = 1;
    s.resultConfig = json(defaults);
    s.figuresUse = "page";
    s.presetName = "Hu";
    s.setFilter = { include: [{ name: "crimsonWitch", pieces: 4 }], exclude: [{ name: "gladiatorFinale", pieces: 2 }], excludeRainbow: true };
    s.minimums = [
      { kind: "stat", stat: "bonus_pyro", min: 0.5 },
      { kind: "entry", entry: 3, reaction: "vaporize", min: 20000 },
      { kind: "entry", entry: 0, reaction: null, min: 1 },
    ];
    s.levelRange = [12, 20];
    s.levelledMain = true;
    s.leaveOutWorn = ["Xiangling", "Bennett"];
    s.scatterStat = "hp";
    return s;
  }

  it("comes back whole through its stored text", () => {
    const s = changed();
    const back = defaultPlanState(defaults);
    restorePlanState(back, json(s), defaults);
    expect(back).toEqual(json(s));
  });

  it.each([
    ["an unknown character", (v: Record<string, any>) => (v.character.name = "NoSuchCharacter"), (b: any) => b.character.name === "Amber" && b.tfName === "AmberDefault"], // eslint-disable-line @typescript-eslint/no-explicit-any
    ["an unknown target function", (v: Record<string, any>) => (v.tfName = "NoSuchFunction"), (b: any) => b.tfName === "AmberDefault" && b.character.name === "HuTao"], // eslint-disable-line @typescript-eslint/no-explicit-any
    ["results without their configuration", (v: Record<string, any>) => (v.resultConfig = null), (b: any) => b.results.length === 0 && b.shownResult === 0], // eslint-disable-line @typescript-eslint/no-explicit-any
    ["a shown result beyond the results", (v: Record<string, any>) => (v.shownResult = 4), (b: any) => b.results.length === 0], // eslint-disable-line @typescript-eslint/no-explicit-any
    ["slots that are not five ids", (v: Record<string, any>) => (v.artifactIds = [1, "x"]), (b: any) => b.artifactIds.join() === "-1,-1,-1,-1,-1"], // eslint-disable-line @typescript-eslint/no-explicit-any
    ["a plot stat the panel has not", (v: Record<string, any>) => (v.scatterStat = "luck"), (b: any) => b.scatterStat === "critical_damage" && b.character.name === "HuTao"], // eslint-disable-line @typescript-eslint/no-explicit-any
    ["no plot stat (kept before the plot)", (v: Record<string, any>) => delete v.scatterStat, (b: any) => b.scatterStat === "critical_damage" && b.results.length === 1], // eslint-disable-line @typescript-eslint/no-explicit-any
    ["a field of the wrong kind", (v: Record<string, any>) => (v.buffs = "many"), (b: any) => Array.isArray(b.buffs) && b.buffs.length === 0], // eslint-disable-line @typescript-eslint/no-explicit-any
    ["a set pick of 3 pieces", (v: Record<string, any>) => (v.setFilter.include[0].pieces = 3), (b: any) => b.setFilter.include.length === 0 && !b.setFilter.excludeRainbow], // eslint-disable-line @typescript-eslint/no-explicit-any
    ["a set filter without its rainbow flag", (v: Record<string, any>) => delete v.setFilter.excludeRainbow, (b: any) => b.setFilter.exclude.length === 0], // eslint-disable-line @typescript-eslint/no-explicit-any
    ["a minimum on no panel field", (v: Record<string, any>) => (v.minimums[0].stat = "bonus_fire"), (b: any) => b.minimums.length === 0], // eslint-disable-line @typescript-eslint/no-explicit-any
    ["a minimum on a negative entry", (v: Record<string, any>) => (v.minimums[1].entry = -1), (b: any) => b.minimums.length === 0], // eslint-disable-line @typescript-eslint/no-explicit-any
    ["a minimum that is not a number", (v: Record<string, any>) => (v.minimums[2].min = "1"), (b: any) => b.minimums.length === 0], // eslint-disable-line @typescript-eslint/no-explicit-any
    ["a level range upside down", (v: Record<string, any>) => (v.levelRange = [20, 12]), (b: any) => b.levelRange.join() === "16,20"], // eslint-disable-line @typescript-eslint/no-explicit-any
    ["a level past 20", (v: Record<string, any>) => (v.levelRange = [16, 21]), (b: any) => b.levelRange.join() === "16,20"], // eslint-disable-line @typescript-eslint/no-explicit-any
    ["wearers that are not names", (v: Record<string, any>) => (v.leaveOutWorn = ["Bennett", 3]), (b: any) => b.leaveOutWorn.length === 0 && b.levelledMain === true], // eslint-disable-line @typescript-eslint/no-explicit-any
  ])("with %s takes a fresh page's parts there", (_what, spoil, fine) => {
    const stored = json(changed()) as unknown as Record<string, unknown>;
    spoil(stored);
    const back = defaultPlanState(defaults);
    restorePlanState(back, stored, defaults);
    expect(fine(back)).toBe(true);
  });

  it("kept before the search controls existed, comes back with their defaults and everything else", () => {
    const s = changed();
    const stored = json(s) as unknown as Record<string, unknown>;
    for (const k of ["setFilter", "minimums", "levelRange", "levelledMain", "leaveOutWorn"]) delete stored[k];
    const back = defaultPlanState(defaults);
    restorePlanState(back, stored, defaults);
    const fresh = defaultPlanState(defaults);
    expect(back).toEqual({
      ...json(s),
      setFilter: fresh.setFilter, minimums: [], levelRange: [16, 20], levelledMain: false, leaveOutWorn: [],
    });
  });

  it("is a fresh page when nothing is kept, even over a changed one", () => {
    const s = changed();
    restorePlanState(s, undefined, defaults);
    expect(s).toEqual(defaultPlanState(defaults));
  });
});

describe("the other pages' kept states", () => {
  it("team: members and solutions come back; broken members give a fresh page", () => {
    const none = { include: [], exclude: [], excludeRainbow: false };
    const rainbow = { ...none, excludeRainbow: true };
    const kept = {
      members: { presets: ["Hu", ""], weights: [1, 0.5], setFilters: [rainbow, none] },
      solutions: [[{ flower: 1 }]], shownSolution: 1, solvedPresets: ["Hu"], levelRange: [10, 18],
    };
    expect(checkKeptTeam(json(kept))).toEqual(kept);
    // Kept before set filters and the level range: empty filters, levels 16 to 20.
    const older = { ...kept, members: { presets: ["Hu", ""], weights: [1, 0.5] }, levelRange: undefined };
    expect(checkKeptTeam(json(older))).toEqual({ ...kept, members: { ...kept.members, setFilters: [none, none] }, levelRange: [16, 20] });
    const spoilt = { ...kept, members: { ...kept.members, setFilters: [{ ...rainbow, include: [{ name: "x", pieces: 1 }] }, none] }, levelRange: [5, 25] };
    expect(checkKeptTeam(json(spoilt))).toEqual({ ...kept, members: { ...kept.members, setFilters: [none, none] }, levelRange: [16, 20] });
    expect(checkKeptTeam({ ...kept, members: { presets: ["Hu"], weights: [1, 1] } })).toBeNull();
    expect(checkKeptTeam({ ...kept, members: { presets: ["Hu"], weights: [2] } })).toBeNull();
    expect(checkKeptTeam({ ...kept, shownSolution: 7 })!.shownSolution).toBe(1);
    expect(checkKeptTeam(null)).toBeNull();
  });

  it("potential: an unknown function is refused, an option of the wrong kind takes its default", () => {
    const fn = POTENTIAL_FUNCTIONS[0]!;
    const params = defaultParams(fn);
    const [boolName] = fn.config.filter((p) => p.type === "bool").map((p) => p.name);
    const [weightName] = fn.config.filter((p) => p.type !== "bool").map((p) => p.name);
    const kept = checkKeptPotential({
      fnName: fn.name,
      params: { ...params, [boolName!]: !params[boolName!], [weightName!]: 7 },
      answer: [[1, 0.5], ["x", 1]],
      filter: { slots: ["flower"], minLevel: 25 },
    })!;
    expect(kept.params[boolName!]).toBe(!params[boolName!]);
    expect(kept.params[weightName!]).toBe(params[weightName!]);
    expect(kept.answer).toEqual([[1, 0.5]]);
    expect(kept.filter).toEqual({ slots: ["flower"], sets: [], mainStats: [], minLevel: 0, maxLevel: 20 });
    expect(checkKeptPotential({ fnName: "Nothing" })).toBeNull();
  });

  it("best set: the preset and the well-formed rows of the ranking", () => {
    const row = { set_type: "Misc", stats: ["ATKPercentage", "PyroBonus", "CriticalRate"], value: 10, ratio: 1 };
    expect(checkKeptBestSet({ presetName: "Hu", ranked: [row, { value: 3 }] })).toEqual({ presetName: "Hu", ranked: [row] });
    expect(checkKeptBestSet(undefined)).toEqual({ presetName: "", ranked: [] });
  });
});
