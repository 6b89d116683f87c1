import { describe, expect, it } from "vitest";
import { createArtifactStore } from "../../../data/artifact/artifactStore";
import type { ArtifactInput } from "../../../data/artifact/record";
import { createKumiStore } from "../../../data/kumi/kumiStore";
import type { PresetItem } from "../../../data/preset/presetItem";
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
