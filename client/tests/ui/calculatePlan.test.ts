import { describe, expect, it } from "vitest";
import type { ArtifactRecord } from "../../data/artifact/record";
import type { DamageAnalysis } from "../../data/engine/api";
import { tableOnlyCatalogue } from "../../data/preset/catalogue";
import type { PresetItem } from "../../data/preset/presetItem";
import { defaultSetEffectConfig } from "../../data/preset/setEffectConfig";
import { analyseArtifacts } from "../../ui/pages/calculate/artifactAnalysis";
import {
  compositionOf,
  composedDamage,
  levelMultiplierOf,
  resistanceFactor,
  variantsOf,
  reactionRatio,
} from "../../ui/pages/calculate/damageComposition";
import { damageCell, damageRows, gainSeries, resultBarText, transformativeRows } from "../../ui/pages/calculate/display";
import {
  applyPreset,
  changeCharacter,
  defaultPlanState,
  liveRecords,
  presetItemOf,
  resultIds,
  type PlanState,
} from "../../ui/pages/calculate/planState";

const catalogue = tableOnlyCatalogue();
const fresh = (): PlanState => defaultPlanState(defaultSetEffectConfig(catalogue));

describe("the plan's character switch", () => {
  it("the defaults are Amber with Polar Star and her own target function", () => {
    const s = fresh();
    expect([s.character.name, s.character.level, s.character.skill1, s.weapon.name, s.tfName, s.artifactIds]).toEqual([
      "Amber", "90-", 8, "PolarStar", "AmberDefault", [-1, -1, -1, -1, -1],
    ]);
  });

  it.each([
    // [to, weapon after, target function after]
    ["Fischl", "PolarStar", "FischlDefault"], // same weapon type keeps the weapon
    ["Diluc", "WolfsGravestone", "DilucDefault"],
    ["Bennett", "MistsplitterReforged", "BennettDamage"],
    ["HuTao", "EngulfingLightning", "HuTaoDefault"],
  ])("Amber → %s: weapon %s, target function %s", (to, weapon, tf) => {
    const s = fresh();
    s.weapon.refine = 3;
    s.skillIndex = 5;
    changeCharacter(s, to);
    expect([s.weapon.name, s.tfName, s.skillIndex]).toEqual([weapon, tf, 0]);
  });

  it("a new character keeps the stat minimums and drops the damage minimums, which name the old one's entries", () => {
    const s = fresh();
    s.minimums = [
      { kind: "entry", entry: 2, reaction: null, min: 1000 },
      { kind: "stat", stat: "recharge", min: 1.5 },
      { kind: "entry", entry: 0, reaction: "melt", min: 10 },
    ];
    changeCharacter(s, "HuTao");
    expect(s.minimums).toEqual([{ kind: "stat", stat: "recharge", min: 1.5 }]);
  });

  it("a character's options and skill options reset to their defaults", () => {
    const s = fresh();
    changeCharacter(s, "HuTao");
    expect(s.character.params).toMatchObject({ HuTao: {} });
    expect(s.skillConfig).not.toBe("NoConfig");
    changeCharacter(s, "Amber");
    expect([s.character.params, s.skillConfig]).toEqual(["NoConfig", "NoConfig"]);
  });

  it("without own target functions: a general one stays, another character's is replaced by the first general one", () => {
    const s = fresh();
    changeCharacter(s, "Baizhu");
    expect(s.tfName).toBe("MaxATK");
    s.tfName = "MaxHP";
    changeCharacter(s, "Candace");
    expect(s.tfName).toBe("MaxHP");
  });
});

describe("presets", () => {
  it("a saved set-up comes back the same, with new buff ids", () => {
    const s = fresh();
    changeCharacter(s, "HuTao");
    s.character.level = "80+";
    s.character.constellation = 1;
    s.character.skill2 = 10;
    s.weapon.level = "85";
    s.buffs = [{ id: 7, name: "ATKPercentage", config: { ATKPercentage: { p: 20 } }, lock: true }];
    s.tfMode = "dsl";
    s.dslSource = "result = 1";
    s.constraint.setNames = ["crimsonWitch"];
    s.filter.sandMainStats = ["lifePercentage"];
    s.effectMode = "custom";
    s.artifactConfig.config_crimson_witch_of_flames = { level: 3 };
    s.setFilter = { include: [{ name: "crimsonWitch", pieces: 2 }], exclude: [{ name: "noblesseOblige", pieces: 4 }], excludeRainbow: true };
    s.minimums = [{ kind: "stat", stat: "healing_bonus", min: 0.2 }, { kind: "entry", entry: 2, reaction: "melt", min: 5000 }];
    s.levelRange = [8, 19];
    s.levelledMain = true;
    s.leaveOutWorn = ["Bennett"];
    const item = presetItemOf(s);
    expect(item.character).toMatchObject({ level: 80, ascend: true, skill2: 9 });

    const t = fresh();
    let id = 100;
    applyPreset(t, "p", item, catalogue, () => id++);
    const keys = ["character", "weapon", "tfName", "tfParams", "tfMode", "dslSource", "constraint", "filter", "effectMode", "artifactConfig"] as const;
    const searchKeys = ["setFilter", "minimums", "levelRange", "levelledMain", "leaveOutWorn"] as const;
    for (const key of [...keys, ...searchKeys]) {
      expect(t[key]).toEqual(s[key]);
    }
    expect(t.buffs).toEqual([{ ...s.buffs[0], id: 100 }]);
    expect(t.presetName).toBe("p");
  });

  it("absent fields take their defaults and Heuristic comes back as AStar", () => {
    const item = {
      name: "",
      character: { name: "Amber", level: 90, ascend: false, skill1: 0, skill2: 1, skill3: 2, params: "NoConfig" },
      weapon: { name: "PolarStar", level: 1, ascend: false, refine: 1, params: "NoConfig" },
      targetFunction: { name: "AmberDefault", params: "NoConfig" },
      algorithm: "Heuristic",
    } as unknown as PresetItem;
    const s = fresh();
    s.constraint.minRecharge = 2;
    s.filter.headMainStats = ["critical"];
    s.setFilter.excludeRainbow = true;
    s.minimums = [{ kind: "stat", stat: "atk", min: 2000 }];
    s.levelRange = [0, 20];
    s.levelledMain = true;
    s.leaveOutWorn = ["Bennett"];
    applyPreset(s, "old", item, catalogue, () => 1);
    expect([s.setFilter, s.minimums, s.levelRange, s.levelledMain, s.leaveOutWorn]).toEqual([
      { include: [], exclude: [], excludeRainbow: false }, [], [16, 20], false, [],
    ]);
    expect([s.character.constellation, s.character.skill1, s.character.skill3, s.weapon.level, s.algorithm, s.effectMode]).toEqual([
      0, 1, 3, "1", "AStar", "auto",
    ]);
    expect(s.constraint).toEqual({ setNames: [], minRecharge: 1, minElementalMastery: 0, minCritical: 0, minCriticalDamage: 0 });
    expect(s.filter.headMainStats).toEqual([]);
    expect(s.artifactConfig).toEqual(defaultSetEffectConfig(catalogue));
  });
});

describe("live records", () => {
  const art = (id: number, omit = false): ArtifactRecord => ({
    setName: "gladiatorFinale", position: "flower", mainTag: { name: "lifeStatic", value: 4780 },
    normalTags: [], level: 20, star: 5, omit, id, contentHash: String(id),
  });

  it("infusion None sends null; an excluded artifact is left out; switched-off buffs too", () => {
    const s = fresh();
    s.buffs = [{ id: 1, name: "ATKPercentage", config: "NoConfig", lock: true }];
    const r = liveRecords(s, [art(1), art(2, true)], defaultSetEffectConfig(catalogue));
    expect(r.infusion).toBeNull();
    expect(r.calculator.artifacts.map((a) => a.id)).toEqual([1]);
    expect(r.calculator.buffs).toEqual([]);
    expect(r.calculator.skill).toEqual({ index: 0, config: "NoConfig" });
    s.infusion = "Cryo";
    expect(liveRecords(s, [], {}).infusion).toBe("Cryo");
  });

  it("a result fills the five slots, an absent slot stays empty", () => {
    expect(resultIds({ flower: 1, feather: 2, sand: 3, head: 5, value: 1, ratio: 1 })).toEqual([1, 2, 3, -1, 5]);
  });
});

describe("damage composition", () => {
  const map = (v: number) => ({ x: v });
  function analysis(element: string, over: Partial<DamageAnalysis> = {}): DamageAnalysis {
    const empty = {};
    return {
      atk: map(1000), atk_ratio: map(2), def: empty, def_ratio: empty, hp: empty, hp_ratio: empty, em: empty, em_ratio: empty,
      extra_damage: empty, bonus: map(0.5), critical: map(0.5), critical_damage: map(1), melt_enhance: map(0.2),
      vaporize_enhance: map(0.1), healing_bonus: map(0.3), shield_strength: empty, spread_compose: map(0), aggravate_compose: map(0),
      def_minus: empty, def_penetration: empty, res_minus: empty, element, is_heal: false, is_shield: false,
      normal: { critical: 0, non_critical: 0, expectation: 0, is_heal: false, is_shield: false },
      ...over,
    } as DamageAnalysis;
  }
  const ctx = (element: string, isHeal = false) => ({ element, isHeal, characterLevel: 90, enemyLevel: 90, enemyRes: 0.1 });

  it("normal damage: base × crit × bonus × resistance × defence", () => {
    // 2000 × 1.5 × 1.5 × 0.9 × 0.5
    expect(composedDamage(compositionOf(analysis("Pyro")), ctx("Pyro"), "normal")).toBeCloseTo(2025, 6);
  });

  it("unchecking and editing items changes the figure; crit rate is capped at 1", () => {
    const c = compositionOf(analysis("Pyro"));
    c.bonus[0]!.checked = false;
    expect(composedDamage(c, ctx("Pyro"), "normal")).toBeCloseTo(1350, 6);
    c.critical[0]!.value = 3;
    expect(composedDamage(c, ctx("Pyro"), "normal")).toBeCloseTo(2000 * 2 * 0.9 * 0.5, 6);
  });

  it("heals ignore crit, resistance and defence", () => {
    expect(composedDamage(compositionOf(analysis("Hydro", { is_heal: true })), ctx("Hydro", true), "normal")).toBeCloseTo(2600, 6);
  });

  it.each([
    ["Pyro", ["normal", "melt", "vaporize"]],
    ["Cryo", ["normal", "melt"]],
    ["Hydro", ["normal", "vaporize"]],
    ["Dendro", ["normal", "spread"]],
    ["Electro", ["normal", "aggravate"]],
    ["Anemo", ["normal"]],
  ])("%s offers %j", (element, variants) => {
    expect(variantsOf(element)).toEqual(variants);
  });

  it("reaction ratios and enhances", () => {
    expect([reactionRatio("melt", "Pyro"), reactionRatio("melt", "Cryo"), reactionRatio("vaporize", "Pyro"), reactionRatio("vaporize", "Hydro")]).toEqual([2, 1.5, 1.5, 2]);
    const c = compositionOf(analysis("Hydro"));
    expect(composedDamage(c, ctx("Hydro"), "vaporize")).toBeCloseTo(2025 * 2 * 1.1, 6);
  });

  it("spread adds 1.25 × the level multiplier to the base", () => {
    expect(levelMultiplierOf(90)).toBe(1446.853515625);
    const c = compositionOf(analysis("Dendro"));
    expect(composedDamage(c, ctx("Dendro"), "spread")).toBeCloseTo((2000 + 1.25 * 1446.853515625) * 1.5 * 1.5 * 0.9 * 0.5, 6);
    expect(levelMultiplierOf(100)).toBe(1674.8092);
    expect(() => levelMultiplierOf(101)).toThrow();
  });

  it("DEF reductions count up to 90%", () => {
    const shred = (v: number) => compositionOf(analysis("Pyro", { def_minus: map(v) }));
    // Level 90 against level 90: 190 / (190 + 190 × 0.1).
    expect(composedDamage(shred(0.95), ctx("Pyro"), "normal")).toBeCloseTo(2000 * 1.5 * 1.5 * 0.9 * (190 / 209), 6);
    expect(composedDamage(shred(0.95), ctx("Pyro"), "normal")).toBeCloseTo(composedDamage(shred(0.9), ctx("Pyro"), "normal"), 9);
  });

  it("a Lunar hit ignores DEF, adds flat terms after the bracket and is elevated after crit", () => {
    // 1000 ATK × 2 × 3 (Lunar-Charged) × (1 + 0.5) × (1 + 0.14) + 500, × 1.5 crit, × 1.25, × 0.9
    const a = analysis("Electro", { lunar: "LunarCharged", extra_damage: map(500), lunar_base: map(0.14), lunar_elevate: map(0.25), def_minus: map(0.5) });
    const expected = (6000 * 1.5 * 1.14 + 500) * 1.5 * 1.25 * 0.9;
    expect(composedDamage(compositionOf(a), { ...ctx("Electro"), lunar: "LunarCharged" }, "normal")).toBeCloseTo(expected, 6);
  });

  it.each([
    [1, 1 / 5],
    [0.75, 0.25],
    [0.1, 0.9],
    [0, 1],
    [-0.2, 1.1],
  ])("resistance %d gives factor %d", (r, f) => {
    expect(resistanceFactor(r)).toBeCloseTo(f, 12);
  });
});

describe("result display", () => {
  it("damage rows: the element's row, then the reactions present; missing values read 无数据", () => {
    const r = { critical: 10.4, non_critical: 5.6, expectation: 8.5, is_heal: false, is_shield: false };
    const a = { element: "Pyro", is_heal: false, normal: r, melt: r, vaporize: undefined } as unknown as DamageAnalysis;
    expect(damageRows(a).map((x) => x.label)).toEqual(["dmg.Pyro", "calcPage.melt"]);
    expect(damageRows({ ...a, is_heal: true })[0]!.label).toBe("calcPage.regeneration");
    expect([damageCell(10.4), damageCell(8.5), damageCell(undefined), damageCell(NaN)]).toEqual(["10", "9", "无数据", "无数据"]);
  });

  const lunarOwn = (e: number) => ({ critical: 2 * e, non_critical: e / 2, expectation: e, is_heal: false, is_shield: false });
  const reactions = { swirl_cryo: 1, swirl_hydro: 0, swirl_pyro: 0, swirl_electro: 0, overload: 2.25, electro_charged: 0, shatter: 0, superconduct: 0, bloom: 0, hyperbloom: 3, burgeon: 0, burning: 0, crystallize: 0,
    lunar_charged: lunarOwn(5), lunar_crystallize: lunarOwn(4), lunar_charged_strike: 7, lunar_crystallize_strike: 4 };

  it("transformative rows keep the fixed order and drop zeros; Lunar rows only in a Moonsign party", () => {
    expect(transformativeRows(reactions)).toEqual([
      { label: "dmg.hyperbloom", value: "3.0" },
      { label: "dmg.overloaded", value: "2.3" },
      { label: "dmg.swirlCryo", value: "1.0" },
    ]);
    // A strike appears where other contributors change it.
    expect(transformativeRows(reactions, true).map((r) => r.label).slice(0, 4)).toEqual([
      "dmg.lunarChargedOwn", "dmg.lunarChargedStrike", "dmg.lunarCrystallizeOwn", "dmg.hyperbloom",
    ]);
  });

  it("gain series only for stats with values, in the fixed order", () => {
    const out = { atk: [0.1], atk_percentage: [0.2], def: [], def_percentage: [], hp: [], hp_percentage: [], critical_rate: [0.3], critical_damage: [], recharge: [], elemental_mastery: [0.4] };
    expect(gainSeries(out, (k) => k).map((s) => s.name)).toEqual(["stat.attackStatic", "stat.attackPercentage", "stat.critical", "stat.elementalMastery"]);
  });

  it("the result bar", () => {
    expect(resultBarText(0.98765, 1234.56)).toBe("98.8/ 1234.6");
  });
});

describe("artifact analysis", () => {
  const art = (star: number | undefined, tags: [string, number][]): ArtifactRecord =>
    ({ setName: "gladiatorFinale", position: "flower", mainTag: { name: "lifeStatic", value: 4780 }, normalTags: tags.map(([name, value]) => ({ name, value })), level: 20, star, omit: false, id: 1, contentHash: "" }) as ArtifactRecord;

  it("sums values, roll ranges and efficiencies per stat, best first; 3★ is left out, no rarity counts as 5★", () => {
    const rows = analyseArtifacts([
      art(5, [["critical", 0.078], ["attackStatic", 19]]),
      art(undefined, [["critical", 0.039]]),
      art(3, [["criticalDamage", 0.5]]),
      undefined,
    ]);
    expect(rows.map((r) => r.stat)).toEqual(["critical", "attackStatic"]);
    expect(rows[0]!.efficiency).toBeCloseTo(3, 9);
    expect(rows[0]!.value).toBeCloseTo(0.117, 9);
    expect([rows[0]!.minRolls, rows[0]!.maxRolls]).toEqual([3, 3]);
    expect([rows[1]!.minRolls, rows[1]!.maxRolls, rows[1]!.efficiency]).toEqual([1, 1, 1]);
  });
});

import { reportBestResult } from "../../ui/pages/calculate/resultUpload";

describe("the result report", () => {
  const request = {
    character: { name: "Amber" }, weapon: { name: "PolarStar" }, buffs: [{ name: "ATKPercentage", config: "NoConfig" }],
    target_function: { name: "AmberDefault", params: "NoConfig" }, algorithm: "AStar",
  } as never;
  const flower: ArtifactRecord = {
    setName: "gladiatorFinale", position: "flower", mainTag: { name: "lifeStatic", value: 4780 },
    normalTags: [], level: 20, star: 5, omit: false, id: 9, contentHash: "",
  };
  const best = { flower: 9, feather: 12, value: 1, ratio: 1 };

  it("is sent only when a web service is configured, with the best combination's known artifacts", () => {
    const calls: unknown[][] = [];
    const upload = async (...args: unknown[]) => void calls.push(args);
    const lookup = (id: number) => (id === 9 ? flower : undefined);
    expect(reportBestResult("", 500, request, best, lookup, upload)).toBe(false);
    expect(calls).toEqual([]);
    expect(reportBestResult("https://service.invalid", 500, request, best, lookup, upload)).toBe(true);
    expect(calls).toHaveLength(1);
    const [count, config, artifacts] = calls[0] as [number, Record<string, unknown>, { id: number }[]];
    expect(count).toBe(500);
    expect(Object.keys(config).sort()).toEqual(["buffs", "character", "target_function", "weapon"]);
    expect(artifacts.map((a) => a.id)).toEqual([9]);
  });
});
