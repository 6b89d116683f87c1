import type { ArtifactStore } from "../artifact/artifactStore";
import { toEngineArtifact } from "../artifact/engineForm";
import type { ArtifactRecord } from "../artifact/record";
import { setToEngine } from "../artifact/setNames";
import { statToEngine, type EngineStatName } from "../artifact/stats";
import type {
  ArtifactFilterConfig,
  BuffInterface,
  ConstraintConfig,
  ConstraintSetMode,
  EngineArtifact,
  OptimizeArtifactInterface,
  OptimizeTeamInterface2,
  PotentialFunctionInterface,
  TeamOptimizeHyperParam,
} from "../engine/api";
import type { KumiStore } from "../kumi/kumiStore";
import type { PresetBuff, PresetConstraint, PresetFilter, PresetItem } from "../preset/presetItem";
import { inLevelRange, withLevelledMain, wornBy } from "./artifactPool";
import { DEFAULT_LEVEL_RANGE, engineMinimums, engineSetFilter, type LevelRange, type SetFilterChoice } from "./optimizerFilters";
import type { BestSetArgs } from "./protocol";

export const NO_ARTIFACTS_TEXT = "没有圣遗物，请先添加圣遗物";

export const TEAM_HYPER_PARAM: Readonly<TeamOptimizeHyperParam> = {
  mva_step: 5,
  work_space: 1000,
  max_re_optimize: 5,
  max_search: 1000000,
  count: 1000,
};

/** No set, one set (four pieces) or two sets (two pieces each). A third set cannot be satisfied and is left out. */
export function setMode(setNames: readonly string[] | undefined): ConstraintSetMode {
  const names = (setNames ?? []).map(setToEngine);
  if (names.length === 1) return { Set4: names[0]! };
  if (names.length >= 2) return { Set22: [names[0]!, names[1]!] };
  return "Any";
}

function constraintOf(c: PresetConstraint): ConstraintConfig {
  const setFilter = engineSetFilter(c.setFilter);
  const minimums = engineMinimums(c.minimums);
  return {
    ...(setFilter ? { set_filter: setFilter } : {}),
    ...(minimums ? { extra_minimums: minimums } : {}),
    set_mode: setMode(c.setNames),
    hp_min: null,
    atk_min: null,
    def_min: null,
    recharge_min: c.minRecharge ?? 1,
    em_min: c.minElementalMastery ?? 0,
    crit_min: c.minCritical ?? 0,
    crit_dmg_min: c.minCriticalDamage ?? 0,
  };
}

/** Buffs that are switched on, as the engine takes them. */
export function activeBuffs(buffs: readonly PresetBuff[] | undefined): BuffInterface[] {
  return (buffs ?? []).filter((b) => !b.lock).map((b) => ({ name: b.name, config: b.config }));
}

function engineStats(keys: readonly string[]): EngineStatName[] {
  return keys.map(statToEngine);
}

/** Main-stat lists as the engine's filter; an empty list means any main stat and is not sent. */
function filterOf(f: PresetFilter): ArtifactFilterConfig {
  const out: ArtifactFilterConfig = {};
  if (f.sandMainStats?.length) out.sand_main_stat = engineStats(f.sandMainStats);
  if (f.gobletMainStats?.length) out.goblet_main_stat = engineStats(f.gobletMainStats);
  if (f.headMainStats?.length) out.head_main_stat = engineStats(f.headMainStats);
  return out;
}

function allowedBySlotFilter(a: ArtifactRecord, f: PresetFilter | undefined): boolean {
  const list =
    a.position === "sand" ? f?.sandMainStats : a.position === "cup" ? f?.gobletMainStats : a.position === "head" ? f?.headMainStats : undefined;
  return !list || list.length === 0 || list.includes(a.mainTag.name);
}


/** The plan page's optimisation request. Throws with the page's message when no artifact qualifies. */
export function buildSingleOptimizeRequest(
  setup: PresetItem,
  store: ArtifactStore,
  kumi: KumiStore,
  excludedGroupIds: readonly number[] = [],
): { optimizeConfig: OptimizeArtifactInterface; artifacts: EngineArtifact[] } {
  const excluded = new Set<number>();
  for (const id of excludedGroupIds) {
    const item = kumi.itemById(id);
    if (item && !item.dir) for (const a of item.artifactIds ?? []) if (a !== null) excluded.add(a);
  }
  const f = setup.filter ?? {};
  const range = f.levelRange ?? DEFAULT_LEVEL_RANGE;
  const records = store.usableRecords();
  const worn = wornBy(records, kumi, f.leaveOutWorn ?? []);
  const artifacts = records
    .filter((a) => !a.omit && !excluded.has(a.id) && !worn.has(a.id) && inLevelRange(a, range) && allowedBySlotFilter(a, setup.filter))
    .map((a) => (f.levelledMain ? withLevelledMain(toEngineArtifact(a), a) : toEngineArtifact(a)));
  if (artifacts.length === 0) throw new Error(NO_ARTIFACTS_TEXT);
  const useDsl = setup.useDSL === true;
  return {
    optimizeConfig: {
      character: setup.character,
      weapon: setup.weapon,
      target_function: {
        name: setup.targetFunction.name,
        params: setup.targetFunction.params,
        use_dsl: useDsl,
        dsl_source: useDsl ? (setup.dslSource ?? "") : "",
      },
      constraint: constraintOf(setup.constraint ?? {}),
      buffs: activeBuffs(setup.buffs),
      artifact_config: setup.artifactEffectMode === "custom" ? (setup.artifactConfig ?? null) : null,
      algorithm: setup.algorithm ?? "AStar",
    },
    artifacts,
  };
}

/** A team member's (or any preset-driven) request. */
export function buildPresetRequest(item: PresetItem): OptimizeArtifactInterface {
  const request: OptimizeArtifactInterface = {
    character: item.character,
    weapon: item.weapon,
    target_function: item.targetFunction,
    constraint: item.constraint ? constraintOf(item.constraint) : null,
    buffs: activeBuffs(item.buffs),
    algorithm: item.algorithm ?? "AStar",
  };
  if (item.artifactEffectMode === "custom" && item.artifactConfig) request.artifact_config = item.artifactConfig;
  if (item.filter) request.filter = filterOf(item.filter);
  return request;
}

export interface TeamMember {
  item: PresetItem;
  weight: number;
  /** The team page's set filter for this member, in place of its preset's. */
  setFilter?: SetFilterChoice;
}

/** A member's request with the team page's set filter in place of its preset's. */
function memberRequest(m: TeamMember): OptimizeArtifactInterface {
  if (!m.setFilter) return buildPresetRequest(m.item);
  return buildPresetRequest({ ...m.item, constraint: { ...m.item.constraint, setFilter: m.setFilter } });
}

/** The team shares one pool: the level range is the team's. */
export function buildTeamRequest(
  members: readonly TeamMember[],
  store: ArtifactStore,
  levelRange: Readonly<LevelRange> = DEFAULT_LEVEL_RANGE,
): { input: OptimizeTeamInterface2; artifacts: EngineArtifact[] } {
  return {
    input: {
      single_interfaces: members.map(memberRequest),
      weights: members.map((m) => m.weight),
      hyper_param: { ...TEAM_HYPER_PARAM },
    },
    artifacts: store
      .usableRecords()
      .filter((a) => !a.omit && inLevelRange(a, levelRange))
      .map(toEngineArtifact),
  };
}

/** Potential request: every artifact, excluded ones included. */
export function buildPotentialRequest(
  name: PotentialFunctionInterface["name"],
  params: Record<string, boolean | number> | null | undefined,
  store: ArtifactStore,
): { potentialFunctionInterface: PotentialFunctionInterface; artifacts: EngineArtifact[] } {
  const config = params && Object.keys(params).length > 0 ? { [name]: params } : "NoConfig";
  return {
    potentialFunctionInterface: { name, config: config as PotentialFunctionInterface["config"] },
    artifacts: store.allEngineArtifacts(),
  };
}

export function buildBestSetArgs(item: PresetItem): BestSetArgs {
  return [
    {
      character: item.character,
      weapon: item.weapon,
      target_function: item.targetFunction,
      buffs: activeBuffs(item.buffs),
      enemy: null,
      artifact_config: item.artifactEffectMode === "custom" ? (item.artifactConfig ?? null) : null,
    },
  ];
}
