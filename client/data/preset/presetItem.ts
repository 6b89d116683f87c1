import type { CharacterInterface, ConfigValue, TargetFunctionInterface, WeaponInterface } from "../engine/api";
import type { LevelRange, MinimumRow, SetFilterChoice } from "../workers/optimizerFilters";

export interface PresetBuff {
  name: string;
  config: ConfigValue;
  /** true: switched off. */
  lock?: boolean;
  id?: number;
}

export interface PresetConstraint {
  setNames?: string[];
  minRecharge?: number;
  minCritical?: number;
  minCriticalDamage?: number;
  minElementalMastery?: number;
  setFilter?: SetFilterChoice;
  minimums?: MinimumRow[];
}

export interface PresetFilter {
  sandMainStats?: string[];
  gobletMainStats?: string[];
  headMainStats?: string[];
  /** Levels of the artifacts that take part (16 to 20 when absent). */
  levelRange?: LevelRange;
  levelledMain?: boolean;
  /** Wearers whose artifacts are not searched. */
  leaveOutWorn?: string[];
}

/** The plan page's set-up, as stored in a preset. */
export interface PresetItem {
  name: string;
  character: CharacterInterface;
  weapon: WeaponInterface;
  targetFunction: TargetFunctionInterface;
  buffs?: PresetBuff[];
  constraint?: PresetConstraint;
  filter?: PresetFilter;
  artifactConfig?: Record<string, Record<string, unknown>>;
  artifactEffectMode?: "auto" | "custom";
  algorithm?: "AStar" | "Naive" | "Heuristic";
  useDSL?: boolean;
  dslSource?: string;
}

export const PRESET_VERSION = 3;

export interface PresetEntry {
  name: string;
  item: PresetItem;
  version: number;
}

export type PresetsRecord = Record<string, PresetEntry>;
