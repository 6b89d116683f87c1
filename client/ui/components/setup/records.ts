// The plan page's state turned into the engine's records. Shared with the
// formula playground, which sends the same character, weapon and buffs.
import type { ArtifactRecord } from "../../../data/artifact/record";
import { SET_TABLE, type ParamDescriptor } from "../../../data/artifact/setTable";
import { toEngineArtifact } from "../../../data/artifact/engineForm";
import type {
  BuffInterface,
  CharacterInterface,
  ConfigValue,
  EngineArtifact,
  PartyInterface,
  WeaponInterface,
} from "../../../data/engine/api";
import { configKey, type SetEffectConfig } from "../../../data/preset/setEffectConfig";
import { parseLevel } from "./levels";

export interface CharacterState {
  name: string;
  /** A level value such as "90-" or "80+". */
  level: string;
  constellation: number;
  /** Talent levels as shown, 1 to 15. */
  skill1: number;
  skill2: number;
  skill3: number;
  params: ConfigValue;
  /** The party around the character: Moonsign, Secret Rite, other Lunar contributors. */
  party?: PartyInterface;
}

export interface WeaponState {
  name: string;
  level: string;
  refine: number;
  params: ConfigValue;
}

export interface BuffState {
  id: number;
  name: string;
  config: ConfigValue;
  /** true: switched off. */
  lock: boolean;
}

function clone<T>(v: T): T {
  return JSON.parse(JSON.stringify(v)) as T;
}

/** "NoConfig" for a thing without options, else {owner: every option at its default}. */
export function defaultConfig(owner: string, descriptors: readonly ParamDescriptor[] | null | undefined): ConfigValue {
  if (!descriptors || descriptors.length === 0) return "NoConfig";
  return { [owner]: Object.fromEntries(descriptors.map((d) => [d.name, clone(d.default)])) };
}

/** A buff just added to a set-up: switched on, every option at its default. */
export function newBuff(id: number, name: string, descriptors: readonly ParamDescriptor[] | null | undefined): BuffState {
  return { id, name, config: defaultConfig(name, descriptors), lock: false };
}

export function characterRecord(s: CharacterState): CharacterInterface {
  const { level, ascend } = parseLevel(s.level);
  return {
    name: s.name,
    level,
    ascend,
    constellation: s.constellation,
    skill1: s.skill1 - 1,
    skill2: s.skill2 - 1,
    skill3: s.skill3 - 1,
    params: clone(s.params),
    ...(partyGiven(s.party) ? { party: clone(s.party!) } : {}),
  };
}

/** A party worth sending: anything but the default (no Moonsign, no Secret Rite, nobody else). */
export function partyGiven(p: PartyInterface | undefined): boolean {
  if (!p) return false;
  return (p.moonsign ?? "None") !== "None" || p.secret_rite === true || p.witch_homework === true || (p.contributors?.length ?? 0) > 0;
}

export function weaponRecord(s: WeaponState): WeaponInterface {
  const { level, ascend } = parseLevel(s.level);
  return { name: s.name, level, ascend, refine: s.refine, params: clone(s.params) };
}

/** The buffs that are switched on, as the engine takes them. */
export function buffsRecord(buffs: readonly BuffState[]): BuffInterface[] {
  return buffs.filter((b) => !b.lock).map((b) => ({ name: b.name, config: clone(b.config) }));
}

/** The chosen artifacts that take part (not excluded), in engine form. */
export function engineArtifacts(chosen: readonly (ArtifactRecord | undefined)[]): EngineArtifact[] {
  return chosen.filter((a): a is ArtifactRecord => a !== undefined && !a.omit).map(toEngineArtifact);
}

export interface ActiveSetEffect {
  /** Set key of the artifact table. */
  set: string;
  /** "config_" key of the set-effect configuration. */
  configKey: string;
  pieces: 2 | 4;
  params: ParamDescriptor[];
}

/**
 * The set whose options the page edits: four pieces of a set with 4-piece options, else two
 * pieces of a set with 2-piece options. Excluded artifacts do not count.
 */
export function activeSetEffects(chosen: readonly (ArtifactRecord | undefined)[]): ActiveSetEffect[] {
  const counts = new Map<string, number>();
  for (const a of chosen) if (a && !a.omit) counts.set(a.setName, (counts.get(a.setName) ?? 0) + 1);
  const out: ActiveSetEffect[] = [];
  for (const [set, n] of counts) {
    const entry = SET_TABLE[set];
    if (!entry) continue;
    const key = configKey(entry.name2);
    if (n >= 2 && entry.config2.length > 0) out.push({ set, configKey: key, pieces: 2, params: entry.config2 });
    if (n >= 4 && entry.config4.length > 0) out.push({ set, configKey: key, pieces: 4, params: entry.config4 });
  }
  return out;
}

/** The defaults of one set's options (2-piece, then 4-piece). */
export function setDefaults(set: string): Record<string, unknown> {
  const entry = SET_TABLE[set];
  if (!entry) return {};
  return Object.fromEntries([...entry.config2, ...entry.config4].map((d) => [d.name, clone(d.default)]));
}

/**
 * The live calls' set-effect configuration: the defaults, with the active set's record replaced
 * by the one edited on the page.
 */
export function liveArtifactConfig(
  defaults: SetEffectConfig,
  active: readonly ActiveSetEffect[],
  edited: Readonly<Record<string, Record<string, unknown>>>,
): SetEffectConfig {
  const out = clone(defaults);
  for (const a of active) {
    const record = edited[a.configKey];
    if (record) out[a.configKey] = { ...out[a.configKey], ...clone(record) };
  }
  return out;
}

/** A parameter text field's value: empty or non-numeric text gives 0. */
export function numberFromText(text: string): number {
  const n = Number(String(text).trim());
  return String(text).trim() === "" || !Number.isFinite(n) ? 0 : n;
}

/**
 * A typed number held to its option's range: the value to keep, or, for a
 * number outside the range, null (the field shows why and the option keeps its
 * last good value, as the engine would refuse it).
 */
export function rangedNumberFromText(text: string, range: { min?: number; max?: number }): number | null {
  const n = numberFromText(text);
  if (range.min !== undefined && n < range.min) return null;
  if (range.max !== undefined && n > range.max) return null;
  return n;
}
