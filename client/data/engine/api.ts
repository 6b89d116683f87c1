// The engine's operations under eight interface names, and the records
// that cross the boundary (plain JS values, snake_case keys, enumerations
// externally tagged). The module under client/engine/ implements this.

export type StatName =
  | "ATKFixed" | "ATKPercentage" | "HealingBonus" | "HPFixed" | "HPPercentage" | "DEFFixed"
  | "DEFPercentage" | "CriticalRate" | "CriticalDamage" | "ElementalMastery" | "Recharge"
  | "ElectroBonus" | "PyroBonus" | "HydroBonus" | "CryoBonus" | "AnemoBonus" | "GeoBonus"
  | "DendroBonus" | "PhysicalBonus";

export type Element = "Electro" | "Pyro" | "Cryo" | "Dendro" | "Geo" | "Anemo" | "Hydro" | "Physical";
export type ArtifactSlotName = "Flower" | "Feather" | "Sand" | "Goblet" | "Head";
export type ArtifactSetName = string;

/** "NoConfig", or {identifier: option record}. */
export type ConfigValue = "NoConfig" | Record<string, Record<string, unknown>>;

export type Moonsign = "None" | "NascentGleam" | "AscendantGleam";
export type LunarReaction = "LunarCharged" | "LunarCrystallize";

/** Another party member's own contribution to a Lunar reaction, as read off that member. */
export interface LunarContributor {
  reaction: LunarReaction;
  /** Its non-critical damage. */
  damage: number;
  crit_rate: number;
  crit_damage: number;
}

/** The party around the computed character; absent: no Moonsign, no Secret Rite. */
export interface PartyInterface {
  moonsign?: Moonsign;
  secret_rite?: boolean;
  /** This character has finished its Witch's Homework (it is Hexerei). */
  witch_homework?: boolean;
  /** At most three. */
  contributors?: LunarContributor[];
}

export interface CharacterInterface {
  name: string;
  level: number;
  ascend: boolean;
  constellation: number;
  skill1: number;
  skill2: number;
  skill3: number;
  params: ConfigValue;
  party?: PartyInterface;
}

export interface WeaponInterface {
  name: string;
  level: number;
  ascend: boolean;
  refine: number;
  params: ConfigValue;
}

export interface BuffInterface {
  name: string;
  config: ConfigValue;
}

export interface TargetFunctionInterface {
  name: string;
  params: ConfigValue;
  use_dsl?: boolean | null;
  dsl_source?: string | null;
}

export interface SkillInterface {
  index: number;
  config: ConfigValue;
}

export interface EnemyInterface {
  level: number;
  electro_res: number;
  pyro_res: number;
  hydro_res: number;
  cryo_res: number;
  geo_res: number;
  anemo_res: number;
  dendro_res: number;
  physical_res: number;
}

export interface EngineArtifact {
  set_name: ArtifactSetName;
  slot: ArtifactSlotName;
  level: number;
  star: number;
  main_stat: [string, number];
  sub_stats: [string, number][];
  id: number;
}

/** Set-effect options keyed "config_" + snake-case set name; each key optional here. */
export type ArtifactConfigInterface = Record<string, Record<string, unknown>>;
/** The same record with all 35 keys present (calculator, panel, bonus per stat, formula run). */
export type ArtifactEffectConfig = Record<string, Record<string, unknown>>;

export type ConstraintSetMode =
  | "Any"
  | { Set2: ArtifactSetName }
  | { Set4: ArtifactSetName }
  | { Set22: [ArtifactSetName, ArtifactSetName] };

export interface ConstraintConfig {
  set_mode?: ConstraintSetMode | null;
  hp_min?: number | null;
  atk_min?: number | null;
  def_min?: number | null;
  recharge_min?: number | null;
  em_min?: number | null;
  crit_min?: number | null;
  crit_dmg_min?: number | null;
  /** Set bonuses every result has active, bonuses none has, and no result without any 2-piece bonus. */
  set_filter?: SetFilterConfig | null;
  /** Minimums on any panel field, or on the expected damage of one of the character's damage entries. */
  extra_minimums?: ExtraMinimum[] | null;
}

export interface SetBonusPick {
  name: string;
  pieces: 2 | 4;
}

export interface SetFilterConfig {
  include?: SetBonusPick[];
  exclude?: SetBonusPick[];
  exclude_rainbow?: boolean;
}

export type ExtraMinimum = { stat: string; min: number } | { entry: number; min: number; reaction?: string };

export interface ArtifactFilterConfig {
  sand_main_stat?: StatName[] | null;
  goblet_main_stat?: StatName[] | null;
  head_main_stat?: StatName[] | null;
}

export type SingleOptimizeAlgorithmName = "AStar" | "Naive" | "Heuristic";

export interface OptimizeArtifactInterface {
  character: CharacterInterface;
  weapon: WeaponInterface;
  target_function: TargetFunctionInterface;
  buffs: BuffInterface[];
  artifact_config?: ArtifactConfigInterface | null;
  constraint?: ConstraintConfig | null;
  filter?: ArtifactFilterConfig | null;
  algorithm?: SingleOptimizeAlgorithmName | null;
  /** Only this share of the search; the shares' answers merge into the whole. */
  part?: RunPart | null;
}

export interface CalculatorConfigInterface {
  character: CharacterInterface;
  weapon: WeaponInterface;
  buffs: BuffInterface[];
  artifacts: EngineArtifact[];
  artifact_config?: ArtifactEffectConfig | null;
  skill: SkillInterface;
  enemy?: EnemyInterface | null;
}

export interface GetAttributeInterface {
  character: CharacterInterface;
  weapon: WeaponInterface;
  buffs: BuffInterface[];
  artifacts: EngineArtifact[];
  artifact_config?: ArtifactEffectConfig | null;
}

export interface CalcArtifactBestSetInterface {
  character: CharacterInterface;
  weapon: WeaponInterface;
  target_function: TargetFunctionInterface;
  buffs?: BuffInterface[] | null;
  artifact_config?: ArtifactConfigInterface | null;
  enemy?: EnemyInterface | null;
  /** The simulations' seed (an integer below 2^53): one seed, one answer. */
  seed?: number | null;
  /** Only this share of the estimates; the shares' answers merge into the whole's. */
  part?: RunPart | null;
  /** Native threads; none or 0: every core. The module always runs on one. */
  threads?: number | null;
}

/**
 * Progress of a long operation, as the module reports it while it runs:
 * parts done out of planned (done === planned once, at the end), candidates
 * evaluated, the best value so far (null before there is one).
 */
export interface EngineProgress {
  done: number;
  planned: number;
  evaluations: number;
  best: number | null;
  elapsedSeconds: number;
}

/** Share `index` of `count` of a computation split among workers. */
export interface RunPart {
  index: number;
  count: number;
}

export interface TeamOptimizeHyperParam {
  mva_step: number;
  work_space: number;
  max_re_optimize: number;
  max_search: number;
  count: number;
}

export interface OptimizeTeamInterface2 {
  single_interfaces: OptimizeArtifactInterface[];
  weights: number[];
  hyper_param?: TeamOptimizeHyperParam | null;
  /** Native threads; none or 0: every core. The module always runs on one. */
  threads?: number | null;
}

export interface WasmInput {
  character: CharacterInterface;
  weapon: WeaponInterface;
  buffs: BuffInterface[];
  artifacts: EngineArtifact[];
  tf: TargetFunctionInterface;
  artifacts_config?: ArtifactEffectConfig | null;
}

export interface RunInput {
  character: CharacterInterface;
  weapon: WeaponInterface;
  buffs: BuffInterface[];
  artifact_config?: ArtifactEffectConfig | null;
  enemy?: EnemyInterface | null;
}

export interface PotentialFunctionInterface {
  name: "ArtifactEff";
  config?: "NoConfig" | { ArtifactEff: Record<string, boolean | number> } | null;
}

// Results.

export interface OptimizationResult {
  flower?: number;
  feather?: number;
  sand?: number;
  goblet?: number;
  head?: number;
  value: number;
  ratio: number;
}

export interface OptimizeTeamResultEntry {
  flower?: number;
  feather?: number;
  sand?: number;
  goblet?: number;
  head?: number;
}

/** A team member's candidate: a combination (null for an empty slot) and its value over the member's best. */
export interface MemberCandidate {
  flower: number | null;
  feather: number | null;
  sand: number | null;
  goblet: number | null;
  head: number | null;
  ratio: number;
}

export interface OptimizeTeamResult {
  artifacts: OptimizeTeamResultEntry[][];
}

export interface DamageResult {
  critical: number;
  non_critical: number;
  expectation: number;
  is_heal: boolean;
  is_shield: boolean;
}

export type ContributionMap = Record<string, number>;

export interface DamageAnalysis {
  atk: ContributionMap;
  atk_ratio: ContributionMap;
  hp: ContributionMap;
  hp_ratio: ContributionMap;
  def: ContributionMap;
  def_ratio: ContributionMap;
  em: ContributionMap;
  em_ratio: ContributionMap;
  extra_damage: ContributionMap;
  bonus: ContributionMap;
  critical: ContributionMap;
  critical_damage: ContributionMap;
  melt_enhance: ContributionMap;
  vaporize_enhance: ContributionMap;
  healing_bonus: ContributionMap;
  shield_strength: ContributionMap;
  spread_compose: ContributionMap;
  aggravate_compose: ContributionMap;
  def_minus: ContributionMap;
  def_penetration: ContributionMap;
  /** Lunar hits only: "Base DMG increased by" and "elevated by". */
  lunar_base?: ContributionMap;
  lunar_elevate?: ContributionMap;
  /** The type of a Lunar or Stellar hit, null for an ordinary hit. */
  lunar?: "LunarCharged" | "LunarBloom" | "LunarCrystallize" | "StellarConduct" | null;
  res_minus: ContributionMap;
  element: Element;
  is_heal: boolean;
  is_shield: boolean;
  normal: DamageResult;
  melt?: DamageResult;
  vaporize?: DamageResult;
  spread?: DamageResult;
  aggravate?: DamageResult;
}

export interface AttributeNoReactive {
  atk: ContributionMap;
  def: ContributionMap;
  hp: ContributionMap;
  healing_bonus: ContributionMap;
  elemental_mastery: ContributionMap;
  recharge: ContributionMap;
  shield_strength: ContributionMap;
  critical: ContributionMap;
  critical_damage: ContributionMap;
  bonus_electro: ContributionMap;
  bonus_pyro: ContributionMap;
  bonus_anemo: ContributionMap;
  bonus_cryo: ContributionMap;
  bonus_geo: ContributionMap;
  bonus_hydro: ContributionMap;
  bonus_dendro: ContributionMap;
  bonus_physical: ContributionMap;
}

/** Engine-owned object: read its properties, then release it. */
export interface TransformativeDamage {
  swirl_cryo: number;
  swirl_hydro: number;
  swirl_pyro: number;
  swirl_electro: number;
  overload: number;
  electro_charged: number;
  shatter: number;
  superconduct: number;
  bloom: number;
  hyperbloom: number;
  burgeon: number;
  burning: number;
  crystallize: number;
  /** The character's own contribution to each Lunar reaction, with its crit. */
  lunar_charged: DamageResult;
  lunar_crystallize: DamageResult;
  /** One strike with the party's other contributors: an expectation. */
  lunar_charged_strike: number;
  lunar_crystallize_strike: number;
  free?(): void;
}

export interface BonusPerStatOutput {
  atk: number[];
  atk_percentage: number[];
  def: number[];
  def_percentage: number[];
  hp: number[];
  hp_percentage: number[];
  critical_rate: number[];
  critical_damage: number[];
  recharge: number[];
  elemental_mastery: number[];
}

export type ArtifactSetType =
  | "Misc"
  | { Set4: ArtifactSetName }
  | { Set22: [ArtifactSetName, ArtifactSetName] }
  | { Set2: ArtifactSetName };

export interface BestSetEntry {
  set_type: ArtifactSetType;
  stats: [StatName, StatName, StatName];
  value: number;
}

/** [artifact id, score] */
export type ScoredArtifact = [number, number];

export interface RunResult {
  is_error: boolean;
  error_msg: string;
  output: string;
}

/** The engine module: eight namespaces, all synchronous; failures throw. */
export interface ZeloEngine {
  CalculatorInterface: {
    get_damage_analysis(config: CalculatorConfigInterface, infusion: Element | null): DamageAnalysis;
    get_transformative_damage(config: CalculatorConfigInterface): TransformativeDamage;
  };
  CommonInterface: {
    get_attribute(config: GetAttributeInterface): AttributeNoReactive;
    get_artifacts_rank_by_character(
      character: CharacterInterface,
      weapon: WeaponInterface,
      targetFunction: TargetFunctionInterface,
      artifacts: EngineArtifact[],
    ): ScoredArtifact[];
    /** Every set's options as the target function assumes them when a request names none. */
    get_assumed_artifact_config(
      character: CharacterInterface,
      weapon: WeaponInterface,
      targetFunction: TargetFunctionInterface,
    ): ArtifactEffectConfig;
    /** Each candidate's gain of the objective, as a share of the set-up's (`input.artifacts` worn), best first. */
    get_artifacts_gain(input: WasmInput, candidates: EngineArtifact[]): ScoredArtifact[];
  };
  OptimizeSingleWasm: {
    optimize(config: OptimizeArtifactInterface, artifacts: EngineArtifact[]): OptimizationResult[];
  };
  TeamOptimizationWasm: {
    optimize_team2(input: OptimizeTeamInterface2, artifacts: EngineArtifact[]): OptimizeTeamResult;
    /** Member `member`'s candidates over the whole collection, as the team search's first pass lists them. */
    member_candidates(input: OptimizeTeamInterface2, artifacts: EngineArtifact[], member: number): MemberCandidate[];
    /** The team search whose first pass takes every member's candidates as given (member_candidates' answers). */
    optimize_team_with_candidates(
      input: OptimizeTeamInterface2,
      artifacts: EngineArtifact[],
      candidates: MemberCandidate[][],
    ): OptimizeTeamResult;
  };
  PotentialInterface: {
    get_potential(artifacts: EngineArtifact[], fn: PotentialFunctionInterface): ScoredArtifact[];
  };
  BonusPerStat: {
    bonus_per_stat(input: WasmInput): BonusPerStatOutput;
  };
  CalcArtifactBestSet: {
    calc_artifact_best_set(input: CalcArtifactBestSetInterface): BestSetEntry[];
  };
  DSLInterface: {
    run(source: string, input: RunInput, artifacts: EngineArtifact[]): RunResult;
  };
}

export const ENGINE_NAMESPACES = [
  "CalculatorInterface",
  "CommonInterface",
  "OptimizeSingleWasm",
  "TeamOptimizationWasm",
  "PotentialInterface",
  "BonusPerStat",
  "CalcArtifactBestSet",
  "DSLInterface",
] as const satisfies readonly (keyof ZeloEngine)[];
