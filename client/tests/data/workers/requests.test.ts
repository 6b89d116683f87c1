import { describe, expect, it } from "vitest";
import { createArtifactStore } from "../../../data/artifact/artifactStore";
import type { ArtifactInput } from "../../../data/artifact/record";
import { createKumiStore, IMPORT_DIR_ID } from "../../../data/kumi/kumiStore";
import type { PresetItem } from "../../../data/preset/presetItem";
import { levelledMainDiffers } from "../../../data/workers/artifactPool";
import { rankBestSets } from "../../../data/workers/launchers";
import {
  buildBestSetArgs,
  buildPotentialRequest,
  buildPresetRequest,
  buildSingleOptimizeRequest,
  buildTeamRequest,
  NO_ARTIFACTS_TEXT,
  setMode,
  TEAM_HYPER_PARAM,
} from "../../../data/workers/requests";
import { artifact } from "../helpers/artifacts";

const base: PresetItem = {
  name: "",
  character: { name: "HuTao", level: 90, ascend: false, constellation: 1, skill1: 9, skill2: 9, skill3: 9, params: { HuTao: { le_50: true } } },
  weapon: { name: "StaffOfHoma", level: 90, ascend: false, refine: 1, params: "NoConfig" },
  targetFunction: { name: "HuTaoDefault", params: "NoConfig" },
  buffs: [
    { name: "BennettQ", config: "NoConfig", lock: false },
    { name: "ZhongliShield", config: "NoConfig", lock: true },
  ],
};

const sand = (main: string, over: Partial<ArtifactInput> = {}) => artifact({ position: "sand", mainTag: { name: main, value: 0.466 }, ...over });

function stores() {
  const artifacts = createArtifactStore();
  const kumi = createKumiStore((id) => artifacts.getArtifact(id)?.position);
  kumi.init(null);
  return { artifacts, kumi };
}

describe("request builders", () => {
  it.each([
    [[], "Any"],
    [["crimsonWitch"], { Set4: "CrimsonWitchOfFlames" }],
    [["gladiatorFinale", "shimenawaReminiscence"], { Set22: ["GladiatorsFinale", "ShimenawasReminiscence"] }],
    [["exile", "scholar", "gambler"], { Set22: ["TheExile", "Scholar"] }],
  ])("set mode of %j", (names, mode) => {
    expect(setMode(names)).toEqual(mode);
  });

  it("builds the single optimisation from the set-up, leaving out excluded, grouped, filtered and low artifacts", () => {
    const { artifacts, kumi } = stores();
    const keep = artifacts.addArtifact(artifact({ level: 16 }));
    artifacts.addArtifact(artifact({ level: 15 }));
    artifacts.addArtifact(artifact(), true);
    const grouped = artifacts.addArtifact(artifact({ level: 17 }));
    const atkSand = artifacts.addArtifact(sand("attackPercentage"));
    artifacts.addArtifact(sand("lifePercentage"));
    const group = kumi.addKumi(0, "worn", [grouped, null, null, null, null])!;

    const { optimizeConfig, artifacts: pool } = buildSingleOptimizeRequest(
      {
        ...base,
        constraint: { setNames: ["crimsonWitch"], minRecharge: 1.2, minCriticalDamage: 1.5 },
        filter: { sandMainStats: ["attackPercentage"], gobletMainStats: [] },
        artifactEffectMode: "auto",
        artifactConfig: { config_crimson_witch_of_flames: { level: 1 } },
        dslSource: "return 1",
      },
      artifacts,
      kumi,
      [group],
    );
    expect(pool.map((a) => a.id).sort()).toEqual([keep, atkSand].sort());
    expect(optimizeConfig).toEqual({
      character: base.character,
      weapon: base.weapon,
      target_function: { name: "HuTaoDefault", params: "NoConfig", use_dsl: false, dsl_source: "" },
      constraint: { set_mode: { Set4: "CrimsonWitchOfFlames" }, hp_min: null, atk_min: null, def_min: null, recharge_min: 1.2, em_min: 0, crit_min: 0, crit_dmg_min: 1.5 },
      buffs: [{ name: "BennettQ", config: "NoConfig" }],
      artifact_config: null,
      algorithm: "AStar",
    });
    expect(optimizeConfig).not.toHaveProperty("filter");
  });

  it("sends the formula and the custom set-effect configuration when chosen", () => {
    const { artifacts, kumi } = stores();
    artifacts.addArtifact(artifact());
    const config = { config_crimson_witch_of_flames: { level: 2 } };
    const { optimizeConfig } = buildSingleOptimizeRequest(
      { ...base, useDSL: true, dslSource: "return 1", artifactEffectMode: "custom", artifactConfig: config, algorithm: "Naive" },
      artifacts,
      kumi,
    );
    expect(optimizeConfig.target_function).toMatchObject({ use_dsl: true, dsl_source: "return 1" });
    expect(optimizeConfig.artifact_config).toEqual(config);
    expect(optimizeConfig.algorithm).toBe("Naive");
  });

  it.each([
    [
      "required, excluded and rainbow",
      { setFilter: { include: [{ name: "crimsonWitch", pieces: 4 as const }], exclude: [{ name: "gladiatorFinale", pieces: 2 as const }], excludeRainbow: true } },
      { set_filter: { include: [{ name: "CrimsonWitchOfFlames", pieces: 4 }], exclude: [{ name: "GladiatorsFinale", pieces: 2 }], exclude_rainbow: true } },
    ],
    [
      "rainbow alone",
      { setFilter: { include: [], exclude: [], excludeRainbow: true } },
      { set_filter: { include: [], exclude: [], exclude_rainbow: true } },
    ],
    ["a filter that refuses nothing", { setFilter: { include: [], exclude: [], excludeRainbow: false }, minimums: [] }, {}],
    [
      "a stat and two damage minimums, with and without a reaction",
      {
        minimums: [
          { kind: "stat" as const, stat: "bonus_pyro" as const, min: 0.5 },
          { kind: "entry" as const, entry: 4, reaction: "vaporize", min: 30000 },
          { kind: "entry" as const, entry: 0, reaction: null, min: 100 },
        ],
      },
      { extra_minimums: [{ stat: "bonus_pyro", min: 0.5 }, { entry: 4, min: 30000, reaction: "vaporize" }, { entry: 0, min: 100 }] },
    ],
  ])("sends the constraint's %s in the engine's form, beside the fixed minimums", (_, constraint, extra) => {
    const { artifacts, kumi } = stores();
    artifacts.addArtifact(artifact());
    const { optimizeConfig } = buildSingleOptimizeRequest({ ...base, constraint }, artifacts, kumi);
    expect(optimizeConfig.constraint).toEqual({
      set_mode: "Any", hp_min: null, atk_min: null, def_min: null, recharge_min: 1, em_min: 0, crit_min: 0, crit_dmg_min: 0, ...extra,
    });
    // A team member's preset carries the same.
    expect(buildPresetRequest({ ...base, constraint }).constraint).toEqual(optimizeConfig.constraint);
  });

  describe("the pieces a single search is sent", () => {
    function collection() {
      const { artifacts, kumi } = stores();
      const id = {
        l4: artifacts.addArtifact(artifact({ level: 4 })),
        l12: artifacts.addArtifact(sand("attackPercentage", { level: 12, star: 4, mainTag: { name: "attackPercentage", value: 0.277 } })),
        l16: artifacts.addArtifact(sand("attackPercentage", { level: 16, mainTag: { name: "attackPercentage", value: 0.387 } })),
        l20: artifacts.addArtifact(artifact({ level: 20, position: "feather", mainTag: { name: "attackStatic", value: 311 } })),
        // Worn: one through the import folder's combination, two through their own wearer.
        bennettCombo: artifacts.addArtifact(artifact({ level: 20, position: "head", mainTag: { name: "critical", value: 0.311 } })),
        bennettEquip: artifacts.addArtifact(artifact({ level: 20, position: "cup", mainTag: { name: "fireBonus", value: 0.466 }, equip: "Bennett" })),
        xianglingEquip: artifacts.addArtifact(artifact({ level: 18, equip: "Xiangling" })),
      };
      kumi.addKumi(IMPORT_DIR_ID, "Bennett", [null, null, null, null, id.bennettCombo]);
      return { artifacts, kumi, id };
    }

    it.each([
      ["the default levels 16 to 20", undefined, [], ["l16", "l20", "bennettCombo", "bennettEquip", "xianglingEquip"]],
      ["levels 0 to 12", [0, 12], [], ["l4", "l12"]],
      ["exactly level 18", [18, 18], [], ["xianglingEquip"]],
      ["levels 12 to 20 without Bennett's pieces", [12, 20], ["Bennett"], ["l12", "l16", "l20", "xianglingEquip"]],
      ["every level without Bennett's or Xiangling's", [0, 20], ["Bennett", "Xiangling"], ["l4", "l12", "l16", "l20"]],
      ["a wearer the collection does not know", undefined, ["Nahida"], ["l16", "l20", "bennettCombo", "bennettEquip", "xianglingEquip"]],
    ] as const)("%s", (_, levelRange, leaveOutWorn, expected) => {
      const { artifacts, kumi, id } = collection();
      const filter = { ...(levelRange ? { levelRange: [...levelRange] as [number, number] } : {}), leaveOutWorn: [...leaveOutWorn] };
      const { artifacts: pool } = buildSingleOptimizeRequest({ ...base, filter }, artifacts, kumi);
      expect(pool.map((a) => a.id).sort()).toEqual(expected.map((k) => id[k]).sort());
    });

    it("counts main stats as fully levelled only when asked, at the rarity's top level, keeping the real level", () => {
      const { artifacts, kumi, id } = collection();
      const mainOf = (levelledMain: boolean) => {
        const { artifacts: pool } = buildSingleOptimizeRequest({ ...base, filter: { levelRange: [12, 20], levelledMain } }, artifacts, kumi);
        return Object.fromEntries(pool.map((a) => [a.id, [a.level, a.main_stat[1]]]));
      };
      expect(mainOf(false)).toMatchObject({ [id.l12]: [12, 0.277], [id.l16]: [16, 0.387], [id.l20]: [20, 311] });
      // 4★ pieces top out at 16 (34.8%), 5★ at 20 (46.6%); a finished piece keeps its value.
      expect(mainOf(true)).toMatchObject({ [id.l12]: [12, 0.348], [id.l16]: [16, 0.466], [id.l20]: [20, 311] });
      // The plan page says when a shown result's value counted such a piece.
      expect([id.l12, id.l16, id.l20].map((i) => levelledMainDiffers(artifacts.getArtifact(i)!))).toEqual([true, true, false]);
    });
  });

  it("refuses to build when no artifact qualifies", () => {
    const { artifacts, kumi } = stores();
    artifacts.addArtifact(artifact({ level: 12 }));
    expect(() => buildSingleOptimizeRequest(base, artifacts, kumi)).toThrow(NO_ARTIFACTS_TEXT);
  });

  it("builds a team member from a preset, passing a minimum crit damage of 1.5", () => {
    const request = buildPresetRequest({
      ...base,
      constraint: { minCriticalDamage: 1.5, setNames: [] },
      filter: { sandMainStats: ["attackPercentage", "elementalMastery"], headMainStats: [] },
    });
    expect(request.constraint).toEqual({ set_mode: "Any", hp_min: null, atk_min: null, def_min: null, recharge_min: 1, em_min: 0, crit_min: 0, crit_dmg_min: 1.5 });
    expect(request.filter).toEqual({ sand_main_stat: ["ATKPercentage", "ElementalMastery"] });
    expect(request.algorithm).toBe("AStar");
    expect(request).not.toHaveProperty("artifact_config");
    expect(buildPresetRequest(base).constraint).toBeNull();
    expect(buildPresetRequest(base)).not.toHaveProperty("filter");
  });

  it("builds the team input with weights, the fixed search parameters and usable artifacts", () => {
    const { artifacts } = stores();
    const ok = artifacts.addArtifact(artifact());
    artifacts.addArtifact(artifact(), true);
    artifacts.addArtifact(artifact({ level: 4 }));
    const { input, artifacts: pool } = buildTeamRequest([{ item: base, weight: 0.7 }, { item: base, weight: 0.3 }], artifacts);
    expect(input.weights).toEqual([0.7, 0.3]);
    expect(input.single_interfaces).toHaveLength(2);
    expect(input.hyper_param).toEqual({ mva_step: 5, work_space: 1000, max_re_optimize: 5, max_search: 1000000, count: 1000 });
    expect(TEAM_HYPER_PARAM.count).toBe(1000);
    expect(pool.map((a) => a.id)).toEqual([ok]);
  });

  it("gives each team member the team page's set filter in place of its preset's, and the pool the team's level range", () => {
    const { artifacts } = stores();
    const low = artifacts.addArtifact(artifact({ level: 8 }));
    artifacts.addArtifact(artifact({ level: 20 }));
    const preset = { ...base, constraint: { setFilter: { include: [{ name: "crimsonWitch", pieces: 4 as const }], exclude: [], excludeRainbow: false } } };
    const rainbow = { include: [], exclude: [], excludeRainbow: true };
    const { input, artifacts: pool } = buildTeamRequest(
      [{ item: preset, weight: 1, setFilter: rainbow }, { item: preset, weight: 1 }],
      artifacts,
      [4, 12],
    );
    expect(input.single_interfaces.map((r) => r.constraint?.set_filter)).toEqual([
      { include: [], exclude: [], exclude_rainbow: true },
      { include: [{ name: "CrimsonWitchOfFlames", pieces: 4 }], exclude: [], exclude_rainbow: false },
    ]);
    expect(pool.map((a) => a.id)).toEqual([low]);
  });

  it("sends every artifact, excluded ones included, to the potential", () => {
    const { artifacts } = stores();
    artifacts.addArtifact(artifact({ level: 16 }), true);
    artifacts.addArtifact(artifact());
    const params = { atk_use: false, critical_use: true, critical_weight: 1 };
    const withParams = buildPotentialRequest("ArtifactEff", params, artifacts);
    expect(withParams.potentialFunctionInterface).toEqual({ name: "ArtifactEff", config: { ArtifactEff: params } });
    expect(withParams.artifacts).toHaveLength(2);
    expect(buildPotentialRequest("ArtifactEff", null, artifacts).potentialFunctionInterface.config).toBe("NoConfig");
  });

  it("builds the best-set request and ranks its answer best first", () => {
    const config = { config_crimson_witch_of_flames: { level: 2 } };
    expect(buildBestSetArgs({ ...base, artifactEffectMode: "custom", artifactConfig: config })).toEqual([
      { character: base.character, weapon: base.weapon, target_function: base.targetFunction, buffs: [{ name: "BennettQ", config: "NoConfig" }], enemy: null, artifact_config: config },
    ]);
    expect(buildBestSetArgs(base)[0].artifact_config).toBeNull();
    const ranked = rankBestSets([
      { set_type: "Misc", stats: ["ATKPercentage", "PyroBonus", "CriticalRate"], value: 50 },
      { set_type: { Set4: "CrimsonWitchOfFlames" }, stats: ["ATKPercentage", "PyroBonus", "CriticalRate"], value: 200 },
    ]);
    expect(ranked.map((r) => [r.value, r.ratio])).toEqual([[200, 1], [50, 0.25]]);
  });
});
