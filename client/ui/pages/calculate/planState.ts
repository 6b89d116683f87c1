// The plan page's set-up: defaults, the character switch, presets in and out, and the
// records of the live engine calls.
import type { ArtifactRecord } from "../../../data/artifact/record";
import { SLOT_KEYS } from "../../../data/artifact/slots";
import type {
  AttributeNoReactive,
  CalculatorConfigInterface,
  ConfigValue,
  EnemyInterface,
  GetAttributeInterface,
  OptimizationResult,
  TargetFunctionInterface,
} from "../../../data/engine/api";
import type { PresetItem } from "../../../data/preset/presetItem";
import { mergeSetEffectConfig, type SetEffectConfig } from "../../../data/preset/setEffectConfig";
import type { Catalogue } from "../../../data/preset/catalogue";
import { characterData, targetFunctionData, weaponData } from "../../meta";
import { firstWeaponOfType, generalTargetFunctions, ownTargetFunctions } from "../../components/setup/catalogueLists";
import {
  DEFAULT_LEVEL_RANGE,
  freshSetFilter,
  readLevelRange,
  readMinimums,
  readSetFilter,
  type LevelRange,
  type MinimumRow,
  type SetFilterChoice,
} from "../../../data/workers/optimizerFilters";
import { CHARACTER_LEVEL_GROUPS, WEAPON_LEVEL_GROUPS, levelValue, offeredLevel } from "../../components/setup/levels";
import {
  activeSetEffects,
  buffsRecord,
  characterRecord,
  defaultConfig,
  engineArtifacts,
  liveArtifactConfig,
  weaponRecord,
  type BuffState,
  type CharacterState,
  type WeaponState,
} from "../../components/setup/records";
import { DEFAULT_SCATTER_STAT, scatterRow } from "./scatterData";

export type Algorithm = "AStar" | "Naive";

export interface PlanConstraint {
  setNames: string[];
  minRecharge: number;
  minElementalMastery: number;
  minCritical: number;
  minCriticalDamage: number;
}

export interface PlanState {
  character: CharacterState;
  skillIndex: number;
  skillConfig: ConfigValue;
  weapon: WeaponState;
  tfMode: "normal" | "dsl";
  tfName: string;
  tfParams: ConfigValue;
  dslSource: string;
  buffs: BuffState[];
  infusion: string;
  enemy: EnemyInterface;
  /** One per slot in slot order; -1 is empty. */
  artifactIds: number[];
  effectMode: "auto" | "custom";
  artifactConfig: SetEffectConfig;
  /** Set-effect options edited under the chosen artifacts, by "config_" key. */
  setEffectEdits: Record<string, Record<string, unknown>>;
  algorithm: Algorithm;
  constraint: PlanConstraint;
  filter: { sandMainStats: string[]; gobletMainStats: string[]; headMainStats: string[] };
  /** Groups whose artifacts the optimisation leaves out. */
  excludedGroups: number[];
  setFilter: SetFilterChoice;
  minimums: MinimumRow[];
  levelRange: LevelRange;
  levelledMain: boolean;
  /** Wearers whose artifacts the optimisation leaves out. */
  leaveOutWorn: string[];
  presetName: string | null;
  results: OptimizationResult[];
  /** 1-based; 0 while there are no results. */
  shownResult: number;
  /** The set-effect configuration the results were optimised with (every set's options). */
  resultConfig: SetEffectConfig | null;
  /** Whether the results were searched with unfinished pieces' main stats at their top level. */
  resultLevelledMain: boolean;
  /** Whose set-effect configuration the figures of a shown result use. */
  figuresUse: "result" | "page";
  /** The panel stat the results' plot sets against the objective. */
  scatterStat: keyof AttributeNoReactive;
}

export const INFUSIONS = ["Pyro", "Electro", "Hydro", "Anemo", "Geo", "Cryo", "Dendro", "None"];

export function defaultEnemy(): EnemyInterface {
  return {
    level: 90, electro_res: 0.1, pyro_res: 0.1, hydro_res: 0.1, cryo_res: 0.1,
    geo_res: 0.1, anemo_res: 0.1, dendro_res: 0.1, physical_res: 0.1,
  };
}

export function defaultConstraint(): PlanConstraint {
  return { setNames: [], minRecharge: 1, minElementalMastery: 0, minCritical: 0, minCriticalDamage: 0 };
}

export function defaultPlanState(setDefaults: SetEffectConfig): PlanState {
  return {
    character: {
      name: "Amber", level: "90-", constellation: 0, skill1: 8, skill2: 8, skill3: 8,
      params: defaultConfig("Amber", characterData.Amber?.config),
    },
    skillIndex: 0,
    skillConfig: defaultConfig("Amber", characterData.Amber?.configSkill),
    weapon: { name: "PolarStar", level: "90-", refine: 1, params: { PolarStar: { stack: 1 } } },
    tfMode: "normal",
    tfName: "AmberDefault",
    tfParams: "NoConfig",
    dslSource: "",
    buffs: [],
    infusion: "None",
    enemy: defaultEnemy(),
    artifactIds: [-1, -1, -1, -1, -1],
    effectMode: "auto",
    artifactConfig: setDefaults,
    setEffectEdits: {},
    algorithm: "AStar",
    constraint: defaultConstraint(),
    filter: { sandMainStats: [], gobletMainStats: [], headMainStats: [] },
    excludedGroups: [],
    setFilter: freshSetFilter(),
    minimums: [],
    levelRange: [...DEFAULT_LEVEL_RANGE],
    levelledMain: false,
    leaveOutWorn: [],
    presetName: null,
    results: [],
    shownResult: 0,
    resultConfig: null,
    resultLevelledMain: false,
    figuresUse: "result",
    scatterStat: DEFAULT_SCATTER_STAT,
  };
}

/**
 * A new character: its options and skill options at their defaults, skill 0, no damage minimums,
 * the first weapon of its type when the type changes, and its own first target function (or, when
 * the current one is another character's, the first general one).
 */
export function changeCharacter(s: PlanState, name: string): void {
  const c = characterData[name];
  if (!c) throw new Error(`unknown character: ${name}`);
  const oldType = characterData[s.character.name]?.weapon;
  s.character.name = name;
  s.character.params = defaultConfig(name, c.config);
  s.skillIndex = 0;
  s.skillConfig = defaultConfig(name, c.configSkill);
  // Damage minimums name the old character's entries.
  s.minimums = s.minimums.filter((m) => m.kind === "stat");
  if (c.weapon !== oldType) {
    const w = firstWeaponOfType(c.weapon);
    if (w) changeWeapon(s, w);
  }
  const own = ownTargetFunctions(name);
  if (own.length > 0) changeTargetFunction(s, own[0]!.name);
  else if (targetFunctionData[s.tfName]?.for !== "common") {
    const general = generalTargetFunctions()[0];
    if (general) changeTargetFunction(s, general.name);
  }
}

export function changeWeapon(s: PlanState, name: string): void {
  s.weapon.name = name;
  s.weapon.params = defaultConfig(name, weaponData[name]?.configs);
}

export function changeTargetFunction(s: PlanState, name: string): void {
  s.tfName = name;
  s.tfParams = defaultConfig(name, targetFunctionData[name]?.config);
}

export function targetFunctionRecord(s: PlanState): TargetFunctionInterface {
  const useDsl = s.tfMode === "dsl";
  return { name: s.tfName, params: s.tfParams, use_dsl: useDsl, dsl_source: useDsl ? s.dslSource : "" };
}

/** The page's set-up as a preset item. */
export function presetItemOf(s: PlanState): PresetItem {
  const copy = <T>(v: T): T => JSON.parse(JSON.stringify(v)) as T;
  return {
    name: "",
    character: characterRecord(s.character),
    weapon: weaponRecord(s.weapon),
    targetFunction: copy(targetFunctionRecord(s)),
    buffs: s.buffs.map((b) => ({ name: b.name, config: copy(b.config), lock: b.lock })),
    constraint: { ...copy(s.constraint), setFilter: copy(s.setFilter), minimums: copy(s.minimums) },
    filter: { ...copy(s.filter), levelRange: [...s.levelRange], levelledMain: s.levelledMain, leaveOutWorn: [...s.leaveOutWorn] },
    artifactConfig: copy(s.artifactConfig),
    artifactEffectMode: s.effectMode,
    algorithm: s.algorithm,
    useDSL: s.tfMode === "dsl",
    dslSource: s.dslSource,
  };
}

/** Put a stored preset's set-up on the page; buffs get new ids from `newId`. */
export function applyPreset(s: PlanState, name: string, item: PresetItem, catalogue: Catalogue, newId: () => number): void {
  const copy = <T>(v: T): T => JSON.parse(JSON.stringify(v)) as T;
  const c = item.character;
  s.buffs = (item.buffs ?? []).map((b) => ({ id: newId(), name: b.name, config: copy(b.config), lock: b.lock === true }));
  s.character = {
    name: c.name,
    level: offeredLevel(levelValue(c.level, c.ascend), CHARACTER_LEVEL_GROUPS),
    constellation: c.constellation ?? 0,
    skill1: c.skill1 + 1,
    skill2: c.skill2 + 1,
    skill3: c.skill3 + 1,
    params: copy(c.params),
    ...(c.party ? { party: copy(c.party) } : {}),
  };
  s.skillIndex = 0;
  s.skillConfig = defaultConfig(c.name, characterData[c.name]?.configSkill);
  const w = item.weapon;
  s.weapon = { name: w.name, level: offeredLevel(levelValue(w.level, w.ascend), WEAPON_LEVEL_GROUPS), refine: w.refine, params: copy(w.params) };
  s.tfName = item.targetFunction.name;
  s.tfParams = copy(item.targetFunction.params);
  s.tfMode = item.useDSL ? "dsl" : "normal";
  if (item.useDSL) s.dslSource = item.dslSource ?? "";
  const k = item.constraint ?? {};
  s.constraint = {
    setNames: [...(k.setNames ?? [])],
    minCriticalDamage: k.minCriticalDamage ?? 0,
    minCritical: k.minCritical ?? 0,
    minElementalMastery: k.minElementalMastery ?? 0,
    minRecharge: k.minRecharge ?? 1,
  };
  // Presets saved before a control existed load with its default.
  s.setFilter = readSetFilter(k.setFilter) ?? freshSetFilter();
  s.minimums = readMinimums(k.minimums) ?? [];
  const f = item.filter ?? {};
  s.filter = { sandMainStats: [...(f.sandMainStats ?? [])], gobletMainStats: [...(f.gobletMainStats ?? [])], headMainStats: [...(f.headMainStats ?? [])] };
  s.levelRange = readLevelRange(f.levelRange) ?? [...DEFAULT_LEVEL_RANGE];
  s.levelledMain = f.levelledMain === true;
  s.leaveOutWorn = Array.isArray(f.leaveOutWorn) ? f.leaveOutWorn.filter((w) => typeof w === "string") : [];
  // The heuristic search is no longer offered: its presets run the exact one.
  s.algorithm = item.algorithm === "Naive" ? "Naive" : "AStar";
  s.effectMode = item.artifactEffectMode ?? "auto";
  s.artifactConfig = mergeSetEffectConfig(catalogue, item.artifactConfig);
  s.presetName = name;
}

/** The five slots of a result (an absent slot is empty). */
export function resultIds(r: OptimizationResult): number[] {
  return SLOT_KEYS.map((k) => {
    const id = r[k === "cup" ? "goblet" : k];
    return typeof id === "number" ? id : -1;
  });
}

/** Whether the artifacts on the page are the shown result's. */
export function showingResult(s: PlanState): boolean {
  const r = s.results[s.shownResult - 1];
  return r !== undefined && resultIds(r).every((id, i) => id === s.artifactIds[i]);
}

/**
 * The set-effect configuration the figures use: the one the optimisation assumed while its
 * result is on the page (unless the player chose the page's own), else the page's own.
 */
export function figuresConfig(
  s: PlanState,
  chosen: readonly (ArtifactRecord | undefined)[],
  setDefaults: SetEffectConfig,
): { config: SetEffectConfig; fromResult: boolean } {
  if (s.resultConfig && s.figuresUse === "result" && showingResult(s)) return { config: s.resultConfig, fromResult: true };
  return { config: liveArtifactConfig(setDefaults, activeSetEffects(chosen), s.setEffectEdits), fromResult: false };
}

export interface LiveRecords {
  calculator: CalculatorConfigInterface;
  attribute: GetAttributeInterface;
  infusion: string | null;
}

/** What the live calls send, from the page and the chosen artifacts (in slot order). */
export function liveRecords(s: PlanState, chosen: readonly (ArtifactRecord | undefined)[], setDefaults: SetEffectConfig): LiveRecords {
  const character = characterRecord(s.character);
  const weapon = weaponRecord(s.weapon);
  const buffs = buffsRecord(s.buffs);
  const artifacts = engineArtifacts(chosen);
  const artifact_config = figuresConfig(s, chosen, setDefaults).config;
  return {
    calculator: {
      character, weapon, buffs, artifacts, artifact_config,
      skill: { index: s.skillIndex, config: JSON.parse(JSON.stringify(s.skillConfig)) as ConfigValue },
      enemy: { ...s.enemy },
    },
    attribute: { character, weapon, buffs, artifacts, artifact_config },
    infusion: s.infusion === "None" ? null : s.infusion,
  };
}

const isStringList = (v: unknown): v is string[] => Array.isArray(v) && v.every((x) => typeof x === "string");

/** Fields whose whole shape is checked on the way back; a field that fails keeps its default. */
const READ_FIELD: Partial<Record<keyof PlanState, (v: unknown) => unknown>> = {
  setFilter: readSetFilter,
  minimums: readMinimums,
  levelRange: readLevelRange,
  leaveOutWorn: (v) => (isStringList(v) ? [...v] : null),
};

const isRecord = (v: unknown): v is Record<string, unknown> => typeof v === "object" && v !== null && !Array.isArray(v);

/** Whether `v` has the JSON shape of `like` at the top (record, list, number, string, boolean, null). */
function sameShape(v: unknown, like: unknown): boolean {
  // The fields that start as null hold a record or a name.
  if (like === null) return v === null || isRecord(v) || typeof v === "string";
  if (Array.isArray(like)) return Array.isArray(v);
  if (isRecord(like)) return isRecord(v);
  return typeof v === typeof like;
}

/**
 * Put a kept page state back: every field of the right shape is taken; a character, weapon or
 * target function the catalogue no longer knows leaves those parts at their defaults, and
 * results only come back with the configuration they were optimised with.
 */
export function restorePlanState(s: PlanState, stored: unknown, setDefaults: SetEffectConfig): void {
  const fresh = defaultPlanState(setDefaults);
  Object.assign(s, fresh);
  if (!isRecord(stored)) return;
  const copy = <T>(v: T): T => JSON.parse(JSON.stringify(v)) as T;
  const known = {
    character: isRecord(stored.character) && typeof stored.character.name === "string" && characterData[stored.character.name] !== undefined,
    weapon: isRecord(stored.weapon) && typeof stored.weapon.name === "string" && weaponData[stored.weapon.name] !== undefined,
    tfName: typeof stored.tfName === "string" && targetFunctionData[stored.tfName] !== undefined,
  };
  const dependsOnCharacter = new Set(["character", "skillIndex", "skillConfig", "weapon", "tfName", "tfParams"]);
  for (const key of Object.keys(fresh) as (keyof PlanState)[]) {
    const v = stored[key];
    const read = READ_FIELD[key];
    if (read) {
      const value = v === undefined ? null : read(v);
      if (value !== null) (s as unknown as Record<string, unknown>)[key] = value;
      continue;
    }
    // An option value is "NoConfig" or a record, whichever the default was.
    const optionValue = key === "skillConfig" || key === "tfParams";
    if (v === undefined || !(optionValue ? typeof v === "string" || isRecord(v) : sameShape(v, fresh[key]))) continue;
    if (dependsOnCharacter.has(key) && !known.character) continue;
    if ((key === "weapon" && !known.weapon) || ((key === "tfName" || key === "tfParams") && !known.tfName)) continue;
    (s as unknown as Record<string, unknown>)[key] = copy(v);
  }
  if (!scatterRow(s.scatterStat)) s.scatterStat = fresh.scatterStat;
  if (s.artifactIds.length !== 5 || !s.artifactIds.every((id) => typeof id === "number")) s.artifactIds = [...fresh.artifactIds];
  if (s.resultConfig === null || s.shownResult < 0 || s.shownResult > s.results.length) {
    s.results = [];
    s.shownResult = 0;
    s.resultConfig = null;
    s.resultLevelledMain = false;
  }
}
