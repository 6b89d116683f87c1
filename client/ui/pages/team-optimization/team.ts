import type { ArtifactRecord } from "../../../data/artifact/record";
import { toEngineArtifact } from "../../../data/artifact/engineForm";
import { SLOT_KEYS, type SlotKey } from "../../../data/artifact/slots";
import type { GetAttributeInterface, OptimizeTeamResultEntry } from "../../../data/engine/api";
import type { Catalogue } from "../../../data/preset/catalogue";
import type { PresetEntry } from "../../../data/preset/presetItem";
import { mergeSetEffectConfig } from "../../../data/preset/setEffectConfig";
import {
  DEFAULT_LEVEL_RANGE,
  freshSetFilter,
  readLevelRange,
  readSetFilter,
  type LevelRange,
  type SetFilterChoice,
} from "../../../data/workers/optimizerFilters";
import { activeBuffs, type TeamMember } from "../../../data/workers/requests";

// Fixed in Chinese in both languages.
export const MAX_MEMBERS = 8;
export const TOO_MANY_MEMBERS_TEXT = "最多支持8个成员";
export const CHOOSE_PRESET_TEXT = "请选择计算预设";
export const TEAM_OVERLAY_TEXT = "泽洛占卜中（可能需要数分钟）";
export const TEAM_FAILURE_PREFIX = "计算过程发生错误：";

/** The page's members: parallel lists of preset names ("" for none chosen), weights and set filters. */
export interface TeamMembers {
  presets: string[];
  weights: number[];
  setFilters: SetFilterChoice[];
}

/** A new member counts as much as the others until the player says otherwise. */
export const DEFAULT_WEIGHT = 1;

export function freshMembers(): TeamMembers {
  return { presets: [""], weights: [DEFAULT_WEIGHT], setFilters: [freshSetFilter()] };
}

/** Append an empty member; with the list full, the error text instead. */
export function addMember(m: TeamMembers): string | null {
  if (m.presets.length >= MAX_MEMBERS) return TOO_MANY_MEMBERS_TEXT;
  m.presets.push("");
  m.weights.push(DEFAULT_WEIGHT);
  m.setFilters.push(freshSetFilter());
  return null;
}

/** Remove member `index` with its weight; the only member stays. */
export function removeMember(m: TeamMembers, index: number): void {
  if (m.presets.length <= 1 || index < 0 || index >= m.presets.length) return;
  m.presets.splice(index, 1);
  m.weights.splice(index, 1);
  m.setFilters.splice(index, 1);
}

/** Choose member `index`'s preset; its set filter starts as the preset's own, to be changed here. */
export function choosePreset(m: TeamMembers, index: number, name: string, lookup: (name: string) => PresetEntry | undefined): void {
  m.presets[index] = name;
  m.setFilters[index] = readSetFilter(lookup(name)?.item.constraint?.setFilter) ?? freshSetFilter();
}

/** The members with their presets, or null when one has none or its preset is gone. */
export function resolveMembers(m: TeamMembers, lookup: (name: string) => PresetEntry | undefined): TeamMember[] | null {
  const out: TeamMember[] = [];
  for (let i = 0; i < m.presets.length; i++) {
    const entry = m.presets[i] ? lookup(m.presets[i]!) : undefined;
    if (!entry) return null;
    out.push({ item: entry.item, weight: m.weights[i] ?? 0, setFilter: m.setFilters[i] ?? freshSetFilter() });
  }
  return out;
}

const ENGINE_SLOT: Readonly<Record<SlotKey, keyof OptimizeTeamResultEntry>> = {
  flower: "flower",
  feather: "feather",
  sand: "sand",
  cup: "goblet",
  head: "head",
};

/** A member's chosen artifacts that still exist, in slot order; empty slots are left out. */
export function memberArtifacts(entry: OptimizeTeamResultEntry | undefined, lookup: (id: number) => ArtifactRecord | undefined): ArtifactRecord[] {
  if (!entry) return [];
  const out: ArtifactRecord[] = [];
  for (const slot of SLOT_KEYS) {
    const id = entry[ENGINE_SLOT[slot]];
    const a = id === undefined || id === null ? undefined : lookup(id);
    if (a) out.push(a);
  }
  return out;
}

/**
 * The attribute-panel request of a member: its preset's set-up and its artifacts in engine form.
 * Switched-off buffs stay out, as in the team request; the set effects are the defaults, with the
 * preset's own configuration merged in when it uses a custom one.
 */
export function memberAttributeRequest(catalogue: Catalogue, preset: PresetEntry, artifacts: readonly ArtifactRecord[]): GetAttributeInterface {
  const item = preset.item;
  return {
    character: item.character,
    weapon: item.weapon,
    buffs: activeBuffs(item.buffs),
    artifacts: artifacts.map(toEngineArtifact),
    artifact_config: mergeSetEffectConfig(catalogue, item.artifactEffectMode === "custom" ? item.artifactConfig : null),
  };
}

/** What the team page keeps across reloads. */
export interface KeptTeam {
  members: TeamMembers;
  solutions: OptimizeTeamResultEntry[][];
  shownSolution: number;
  solvedPresets: string[];
  /** The team shares one pool of artifacts, so one level range. */
  levelRange: LevelRange;
}

const isStringList = (v: unknown): v is string[] => Array.isArray(v) && v.every((x) => typeof x === "string");

/** A kept team page checked, or null when it is not one (the page starts fresh then). */
export function checkKeptTeam(v: unknown): KeptTeam | null {
  if (typeof v !== "object" || v === null) return null;
  const k = v as Partial<Record<keyof KeptTeam, unknown>>;
  const m = k.members as Partial<TeamMembers> | undefined;
  if (!m || !isStringList(m.presets) || !Array.isArray(m.weights)) return null;
  const n = m.presets.length;
  if (n < 1 || n > MAX_MEMBERS || m.weights.length !== n) return null;
  if (!m.weights.every((w) => typeof w === "number" && w >= 0 && w <= 1)) return null;
  // A page kept before members had set filters gets empty ones.
  const filters = Array.isArray(m.setFilters) ? m.setFilters : [];
  const setFilters = m.presets.map((_, i) => readSetFilter(filters[i]) ?? freshSetFilter());
  const solutions = Array.isArray(k.solutions) && k.solutions.every(Array.isArray) ? (k.solutions as OptimizeTeamResultEntry[][]) : [];
  const shown = typeof k.shownSolution === "number" && k.shownSolution >= 1 && k.shownSolution <= Math.max(solutions.length, 1) ? k.shownSolution : 1;
  return {
    members: { presets: [...m.presets], weights: [...(m.weights as number[])], setFilters },
    solutions,
    shownSolution: shown,
    solvedPresets: isStringList(k.solvedPresets) ? [...k.solvedPresets] : [],
    levelRange: readLevelRange(k.levelRange) ?? [...DEFAULT_LEVEL_RANGE],
  };
}
