// Preset files for the checks of the preset import.

/** A sound preset file of two entries, as the interface writes it. */
export function soundFile(): Record<string, unknown>[] {
  const item = {
    name: "",
    character: { name: "HuTao", level: 90, ascend: false, constellation: 1, skill1: 9, skill2: 9, skill3: 14, params: { HuTao: { le_50: true, after_e: false } } },
    weapon: { name: "StaffOfHoma", level: 90, ascend: true, refine: 5, params: { StaffOfHoma: { be50_rate: 1 } } },
    targetFunction: { name: "HuTaoDefault", params: "NoConfig" },
    buffs: [{ name: "ATKFixed", config: { ATKFixed: { value: 100 } }, lock: false }],
    constraint: {
      setNames: ["CrimsonWitchOfFlames"], minRecharge: 1, minCritical: 0,
      setFilter: { include: [{ name: "crimsonWitch", pieces: 4 }], exclude: [], excludeRainbow: true },
      minimums: [{ kind: "stat", stat: "bonus_pyro", min: 0.4 }, { kind: "entry", entry: 1, reaction: "vaporize", min: 9000 }],
    },
    filter: {
      sandMainStats: ["lifePercentage"], gobletMainStats: ["fireBonus"], headMainStats: ["critical", "criticalDamage"],
      levelRange: [12, 20], levelledMain: true, leaveOutWorn: ["Bennett"],
    },
    artifactConfig: { config_crimson_witch_of_flames: { level: 1 } },
    artifactEffectMode: "auto",
    algorithm: "AStar",
    useDSL: false,
    dslSource: "result = 1",
  };
  return [
    { name: "a", item, version: 3 },
    { name: "b", item: { ...structuredClone(item), algorithm: "Naive" }, version: 3 },
  ];
}
