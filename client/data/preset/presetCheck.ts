// Checks a preset file's entries before anything is stored: a preset reaches
// every engine operation, so it is held to the engine's own request checks.
// The ranges mirror the engine's decoder checks (engine/api/validate.cpp) and
// must change with them; the engine still checks every request itself.
import { readLevelRange, readMinimums, readSetFilter } from "../workers/optimizerFilters";
import type { Catalogue, ParamDescriptor } from "./catalogue";

/** Formula programs longer than this fail to compile in the engine. */
export const MAX_FORMULA_BYTES = 1 << 20;

const ALGORITHMS = ["AStar", "Naive", "Heuristic"];

const COMMON_MAIN = ["attackPercentage", "lifePercentage", "defendPercentage", "elementalMastery"];
const BONUSES = ["thunderBonus", "fireBonus", "waterBonus", "iceBonus", "windBonus", "rockBonus", "physicalBonus", "dendroBonus"];
/** Main stats the game rolls on a sand, goblet and head, by the filter's field. */
const FILTER_MAIN_STATS: Record<string, readonly string[]> = {
  sandMainStats: [...COMMON_MAIN, "recharge"],
  gobletMainStats: [...COMMON_MAIN, ...BONUSES],
  headMainStats: [...COMMON_MAIN, "critical", "criticalDamage", "cureEffect"],
};

class Problem extends Error {}

function fail(where: string, what: string): never {
  throw new Problem(`${where}: ${what}`);
}

function isRecord(v: unknown): v is Record<string, unknown> {
  return typeof v === "object" && v !== null && !Array.isArray(v);
}

function record(v: unknown, where: string): Record<string, unknown> {
  if (!isRecord(v)) fail(where, "is not an object");
  return v;
}

function string(v: unknown, where: string): string {
  if (typeof v !== "string") fail(where, "is not a text");
  return v;
}

function boolean(v: unknown, where: string): void {
  if (typeof v !== "boolean") fail(where, "is not true or false");
}

function finite(v: unknown, where: string): number {
  if (typeof v !== "number" || !Number.isFinite(v)) fail(where, "is not a finite number");
  return v;
}

function integerIn(v: unknown, lo: number, hi: number, where: string, note = ""): void {
  const n = finite(v, where);
  if (!Number.isInteger(n) || n < lo || n > hi) fail(where, `${n} is not a whole number from ${lo} to ${hi}${note}`);
}

function optional<T>(v: unknown, check: (v: unknown) => T): void {
  if (v !== undefined && v !== null) check(v);
}

/**
 * A configuration value: "NoConfig" or `{ name: { option: value } }`. Numbers
 * must be finite, and within the option's range where the catalogue knows it.
 */
function configValue(v: unknown, where: string, params: ParamDescriptor[] | undefined): void {
  if (v === "NoConfig") return;
  const outer = record(v, where);
  const keys = Object.keys(outer);
  if (keys.length !== 1) fail(where, "is neither \"NoConfig\" nor one named record of options");
  const options = record(outer[keys[0]!], `${where}.${keys[0]}`);
  for (const [name, value] of Object.entries(options)) {
    const at = `${where}.${keys[0]}.${name}`;
    if (typeof value !== "number") continue;
    finite(value, at);
    const d = params?.find((p) => p.name === name);
    if (d?.min !== undefined && d.max !== undefined && (value < d.min || value > d.max)) {
      fail(at, `${value} is outside ${d.min} to ${d.max}`);
    }
  }
}

const MOONSIGNS = ["None", "NascentGleam", "AscendantGleam"];
const LUNAR_REACTIONS = ["LunarCharged", "LunarCrystallize"];

/** The optional party record: Moonsign, Secret Rite, up to three other Lunar contributors. */
function party(v: unknown, where: string): void {
  const p = record(v, where);
  if (p.moonsign !== undefined && !MOONSIGNS.includes(p.moonsign as string)) fail(`${where}.moonsign`, `is not one of ${MOONSIGNS.join(", ")}`);
  for (const k of ["secret_rite", "witch_homework"]) if (p[k] !== undefined) boolean(p[k], `${where}.${k}`);
  if (p.contributors === undefined) return;
  if (!Array.isArray(p.contributors) || p.contributors.length > 3) fail(`${where}.contributors`, "is not a list of at most 3 contributors");
  p.contributors.forEach((c: unknown, i: number) => {
    const at = `${where}.contributors[${i}]`;
    const r = record(c, at);
    if (!LUNAR_REACTIONS.includes(r.reaction as string)) fail(`${at}.reaction`, `is not one of ${LUNAR_REACTIONS.join(", ")}`);
    for (const k of ["damage", "crit_rate", "crit_damage"]) {
      if (typeof r[k] !== "number") fail(`${at}.${k}`, "is not a number");
      finite(r[k] as number, `${at}.${k}`);
    }
  });
}

function character(v: unknown, where: string, catalogue?: Catalogue): void {
  const c = record(v, where);
  const name = string(c.name, `${where}.name`);
  // Past 90 a character rises in two steps, to 95 and to 100.
  finite(c.level, `${where}.level`);
  const level = c.level as number;
  if (!(Number.isInteger(level) && ((level >= 1 && level <= 90) || level === 95 || level === 100))) {
    fail(`${where}.level`, `${level} is not a character level (1 to 90, 95 or 100)`);
  }
  if (c.party !== undefined) party(c.party, `${where}.party`);
  boolean(c.ascend, `${where}.ascend`);
  integerIn(c.constellation, 0, 6, `${where}.constellation`);
  // Talent levels travel zero-based, as the engine takes them.
  for (const k of ["skill1", "skill2", "skill3"]) integerIn(c[k], 0, 14, `${where}.${k}`, " (talent level 1 to 15)");
  configValue(c.params, `${where}.params`, catalogue?.characterParams(name));
}

function weapon(v: unknown, where: string, catalogue?: Catalogue): void {
  const w = record(v, where);
  const name = string(w.name, `${where}.name`);
  integerIn(w.level, 1, 90, `${where}.level`);
  boolean(w.ascend, `${where}.ascend`);
  integerIn(w.refine, 1, 5, `${where}.refine`);
  configValue(w.params, `${where}.params`, catalogue?.weaponParams(name));
}

function presetItem(v: unknown, where: string, catalogue?: Catalogue): void {
  const item = record(v, where);
  character(item.character, `${where}.character`, catalogue);
  weapon(item.weapon, `${where}.weapon`, catalogue);
  const tf = record(item.targetFunction, `${where}.targetFunction`);
  const tfName = string(tf.name, `${where}.targetFunction.name`);
  configValue(tf.params, `${where}.targetFunction.params`, catalogue?.targetFunctionParams(tfName));
  optional(item.buffs, (b) => {
    if (!Array.isArray(b)) fail(`${where}.buffs`, "is not a list");
    b.forEach((buff, i) => {
      const at = `${where}.buffs[${i}]`;
      const r = record(buff, at);
      const name = string(r.name, `${at}.name`);
      configValue(r.config, `${at}.config`, catalogue?.buffParams(name));
      optional(r.lock, (l) => boolean(l, `${at}.lock`));
    });
  });
  optional(item.constraint, (c) => {
    const r = record(c, `${where}.constraint`);
    optional(r.setNames, (s) => {
      if (!Array.isArray(s)) fail(`${where}.constraint.setNames`, "is not a list");
      s.forEach((n, i) => string(n, `${where}.constraint.setNames[${i}]`));
    });
    for (const k of ["minRecharge", "minCritical", "minCriticalDamage", "minElementalMastery"]) {
      optional(r[k], (n) => finite(n, `${where}.constraint.${k}`));
    }
    optional(r.setFilter, (v) => readSetFilter(v) ?? fail(`${where}.constraint.setFilter`, "is not a set filter (include, exclude: sets with 2 or 4 pieces; excludeRainbow)"));
    optional(r.minimums, (v) => readMinimums(v) ?? fail(`${where}.constraint.minimums`, "is not a list of minimums on a panel field or a damage entry"));
  });
  optional(item.filter, (f) => {
    const r = record(f, `${where}.filter`);
    for (const [field, allowed] of Object.entries(FILTER_MAIN_STATS)) {
      optional(r[field], (list) => {
        if (!Array.isArray(list)) fail(`${where}.filter.${field}`, "is not a list");
        list.forEach((s, i) => {
          if (!allowed.includes(s as string)) fail(`${where}.filter.${field}[${i}]`, `${JSON.stringify(s)} is not a main stat of that slot`);
        });
      });
    }
    optional(r.levelRange, (v) => readLevelRange(v) ?? fail(`${where}.filter.levelRange`, "is not two levels from 0 to 20, the lower first"));
    optional(r.levelledMain, (v) => boolean(v, `${where}.filter.levelledMain`));
    optional(r.leaveOutWorn, (v) => {
      if (!Array.isArray(v)) fail(`${where}.filter.leaveOutWorn`, "is not a list");
      v.forEach((n, i) => string(n, `${where}.filter.leaveOutWorn[${i}]`));
    });
  });
  optional(item.artifactConfig, (a) => {
    for (const [key, options] of Object.entries(record(a, `${where}.artifactConfig`))) {
      for (const [name, value] of Object.entries(record(options, `${where}.artifactConfig.${key}`))) {
        if (typeof value === "number") finite(value, `${where}.artifactConfig.${key}.${name}`);
      }
    }
  });
  optional(item.artifactEffectMode, (m) => {
    if (m !== "auto" && m !== "custom") fail(`${where}.artifactEffectMode`, "is neither \"auto\" nor \"custom\"");
  });
  optional(item.algorithm, (a) => {
    if (!ALGORITHMS.includes(a as string)) fail(`${where}.algorithm`, `is not one of ${ALGORITHMS.join(", ")}`);
  });
  optional(item.useDSL, (u) => boolean(u, `${where}.useDSL`));
  optional(item.dslSource, (s) => {
    // Bytes as the engine counts them (UTF-8).
    if (new TextEncoder().encode(string(s, `${where}.dslSource`)).length > MAX_FORMULA_BYTES) {
      fail(`${where}.dslSource`, `is longer than ${MAX_FORMULA_BYTES} bytes`);
    }
  });
}

/**
 * The first reason a preset file's parsed content cannot be imported ("[0].item.weapon.refine: 1000 is not a whole
 * number from 1 to 5"), or null when every entry is sound. With a catalogue, option values are also held to its ranges.
 */
export function presetFileProblem(value: unknown, catalogue?: Catalogue): string | null {
  try {
    if (!Array.isArray(value)) fail("file", "is not a list of presets");
    value.forEach((entry, i) => {
      const e = record(entry, `[${i}]`);
      const name = string(e.name, `[${i}].name`);
      // A name is a key of a plain record: this one would replace the record's prototype.
      if (name === "" || name === "__proto__") fail(`[${i}].name`, `${JSON.stringify(name)} cannot name a preset`);
      optional(e.version, (n) => finite(n, `[${i}].version`));
      presetItem(e.item, `[${i}].item`, catalogue);
    });
    return null;
  } catch (e) {
    if (e instanceof Problem) return e.message;
    throw e;
  }
}
