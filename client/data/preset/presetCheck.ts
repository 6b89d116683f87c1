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

export type PresetProblemCode =
  | "notJson"
  | "notPresetList"
  | "notObject"
  | "notText"
  | "notBoolean"
  | "notFinite"
  | "notNumber"
  | "notList"
  | "wholeNumber"
  | "talentLevel"
  | "characterLevel"
  | "outside"
  | "notConfig"
  | "notOneOf"
  | "tooManyContributors"
  | "notMainStat"
  | "notSetFilter"
  | "notMinimums"
  | "notLevelRange"
  | "notEffectMode"
  | "tooLong"
  | "badName";

/** English wording of each reason; `{value}`, `{min}`, `{max}` and `{list}` are filled in. */
export const PRESET_PROBLEM_TEXTS_EN: Readonly<Record<PresetProblemCode, string>> = {
  notJson: "is not JSON",
  notPresetList: "is not a list of presets",
  notObject: "is not an object",
  notText: "is not a text",
  notBoolean: "is not true or false",
  notFinite: "is not a finite number",
  notNumber: "is not a number",
  notList: "is not a list",
  wholeNumber: "{value} is not a whole number from {min} to {max}",
  talentLevel: "{value} is not a whole number from {min} to {max} (talent level 1 to 15)",
  characterLevel: "{value} is not a character level (1 to 90, 95 or 100)",
  outside: "{value} is outside {min} to {max}",
  notConfig: "is neither \"NoConfig\" nor one named record of options",
  notOneOf: "is not one of {list}",
  tooManyContributors: "is not a list of at most {max} contributors",
  notMainStat: "{value} is not a main stat of that slot",
  notSetFilter: "is not a set filter (include, exclude: sets with 2 or 4 pieces; excludeRainbow)",
  notMinimums: "is not a list of minimums on a panel field or a damage entry",
  notLevelRange: "is not two levels from 0 to 20, the lower first",
  notEffectMode: "is neither \"auto\" nor \"custom\"",
  tooLong: "is longer than {max} bytes",
  badName: "{value} cannot name a preset",
};

/**
 * Why a preset file was refused, as data: the interface words it in the
 * current language, the diagnostic log in English. `where` is the place in
 * the file ("[1].item.weapon.refine", "file").
 */
export interface PresetProblem {
  where: string;
  code: PresetProblemCode;
  values: Readonly<Record<string, string | number>>;
}

/** A reason in English, its values filled in ("9 is not a whole number from 1 to 5"). */
export function presetReasonText(p: Pick<PresetProblem, "code" | "values">): string {
  return PRESET_PROBLEM_TEXTS_EN[p.code].replace(/\{(\w+)\}/g, (whole, name: string) =>
    p.values[name] === undefined ? whole : String(p.values[name]));
}

/** "[1].item.weapon.refine: 9 is not a whole number from 1 to 5". */
export function presetProblemText(p: PresetProblem): string {
  return `${p.where}: ${presetReasonText(p)}`;
}

class Problem extends Error {
  constructor(readonly problem: PresetProblem) {
    super(presetProblemText(problem));
  }
}

function fail(where: string, code: PresetProblemCode, values: PresetProblem["values"] = {}): never {
  throw new Problem({ where, code, values });
}

function isRecord(v: unknown): v is Record<string, unknown> {
  return typeof v === "object" && v !== null && !Array.isArray(v);
}

function record(v: unknown, where: string): Record<string, unknown> {
  if (!isRecord(v)) fail(where, "notObject");
  return v;
}

function string(v: unknown, where: string): string {
  if (typeof v !== "string") fail(where, "notText");
  return v;
}

function boolean(v: unknown, where: string): void {
  if (typeof v !== "boolean") fail(where, "notBoolean");
}

function finite(v: unknown, where: string): number {
  if (typeof v !== "number" || !Number.isFinite(v)) fail(where, "notFinite");
  return v;
}

function integerIn(v: unknown, lo: number, hi: number, where: string, code: PresetProblemCode = "wholeNumber"): void {
  const n = finite(v, where);
  if (!Number.isInteger(n) || n < lo || n > hi) fail(where, code, { value: n, min: lo, max: hi });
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
  if (keys.length !== 1) fail(where, "notConfig");
  const options = record(outer[keys[0]!], `${where}.${keys[0]}`);
  for (const [name, value] of Object.entries(options)) {
    const at = `${where}.${keys[0]}.${name}`;
    if (typeof value !== "number") continue;
    finite(value, at);
    const d = params?.find((p) => p.name === name);
    if (d?.min !== undefined && d.max !== undefined && (value < d.min || value > d.max)) {
      fail(at, "outside", { value, min: d.min, max: d.max });
    }
  }
}

const MOONSIGNS = ["None", "NascentGleam", "AscendantGleam"];
const LUNAR_REACTIONS = ["LunarCharged", "LunarCrystallize"];

/** The optional party record: Moonsign, Secret Rite, up to three other Lunar contributors. */
function party(v: unknown, where: string): void {
  const p = record(v, where);
  if (p.moonsign !== undefined && !MOONSIGNS.includes(p.moonsign as string)) fail(`${where}.moonsign`, "notOneOf", { list: MOONSIGNS.join(", ") });
  for (const k of ["secret_rite", "witch_homework"]) if (p[k] !== undefined) boolean(p[k], `${where}.${k}`);
  if (p.contributors === undefined) return;
  if (!Array.isArray(p.contributors) || p.contributors.length > 3) fail(`${where}.contributors`, "tooManyContributors", { max: 3 });
  p.contributors.forEach((c: unknown, i: number) => {
    const at = `${where}.contributors[${i}]`;
    const r = record(c, at);
    if (!LUNAR_REACTIONS.includes(r.reaction as string)) fail(`${at}.reaction`, "notOneOf", { list: LUNAR_REACTIONS.join(", ") });
    for (const k of ["damage", "crit_rate", "crit_damage"]) {
      if (typeof r[k] !== "number") fail(`${at}.${k}`, "notNumber");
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
    fail(`${where}.level`, "characterLevel", { value: level });
  }
  if (c.party !== undefined) party(c.party, `${where}.party`);
  boolean(c.ascend, `${where}.ascend`);
  integerIn(c.constellation, 0, 6, `${where}.constellation`);
  // Talent levels travel zero-based, as the engine takes them.
  for (const k of ["skill1", "skill2", "skill3"]) integerIn(c[k], 0, 14, `${where}.${k}`, "talentLevel");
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
    if (!Array.isArray(b)) fail(`${where}.buffs`, "notList");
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
      if (!Array.isArray(s)) fail(`${where}.constraint.setNames`, "notList");
      s.forEach((n, i) => string(n, `${where}.constraint.setNames[${i}]`));
    });
    for (const k of ["minRecharge", "minCritical", "minCriticalDamage", "minElementalMastery"]) {
      optional(r[k], (n) => finite(n, `${where}.constraint.${k}`));
    }
    optional(r.setFilter, (v) => readSetFilter(v) ?? fail(`${where}.constraint.setFilter`, "notSetFilter"));
    optional(r.minimums, (v) => readMinimums(v) ?? fail(`${where}.constraint.minimums`, "notMinimums"));
  });
  optional(item.filter, (f) => {
    const r = record(f, `${where}.filter`);
    for (const [field, allowed] of Object.entries(FILTER_MAIN_STATS)) {
      optional(r[field], (list) => {
        if (!Array.isArray(list)) fail(`${where}.filter.${field}`, "notList");
        list.forEach((s, i) => {
          if (!allowed.includes(s as string)) fail(`${where}.filter.${field}[${i}]`, "notMainStat", { value: JSON.stringify(s) });
        });
      });
    }
    optional(r.levelRange, (v) => readLevelRange(v) ?? fail(`${where}.filter.levelRange`, "notLevelRange"));
    optional(r.levelledMain, (v) => boolean(v, `${where}.filter.levelledMain`));
    optional(r.leaveOutWorn, (v) => {
      if (!Array.isArray(v)) fail(`${where}.filter.leaveOutWorn`, "notList");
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
    if (m !== "auto" && m !== "custom") fail(`${where}.artifactEffectMode`, "notEffectMode");
  });
  optional(item.algorithm, (a) => {
    if (!ALGORITHMS.includes(a as string)) fail(`${where}.algorithm`, "notOneOf", { list: ALGORITHMS.join(", ") });
  });
  optional(item.useDSL, (u) => boolean(u, `${where}.useDSL`));
  optional(item.dslSource, (s) => {
    // Bytes as the engine counts them (UTF-8).
    if (new TextEncoder().encode(string(s, `${where}.dslSource`)).length > MAX_FORMULA_BYTES) {
      fail(`${where}.dslSource`, "tooLong", { max: MAX_FORMULA_BYTES });
    }
  });
}

/**
 * The first reason a preset file's parsed content cannot be imported ("[0].item.weapon.refine: 1000 is not a whole
 * number from 1 to 5"), or null when every entry is sound. With a catalogue, option values are also held to its ranges.
 */
export function presetFileProblem(value: unknown, catalogue?: Catalogue): string | null {
  const p = presetFileIssue(value, catalogue);
  return p === null ? null : presetProblemText(p);
}

/** presetFileProblem's reason as data. */
export function presetFileIssue(value: unknown, catalogue?: Catalogue): PresetProblem | null {
  try {
    if (!Array.isArray(value)) fail("file", "notPresetList");
    value.forEach((entry, i) => {
      const e = record(entry, `[${i}]`);
      const name = string(e.name, `[${i}].name`);
      // A name is a key of a plain record: this one would replace the record's prototype.
      if (name === "" || name === "__proto__") fail(`[${i}].name`, "badName", { value: JSON.stringify(name) });
      optional(e.version, (n) => finite(n, `[${i}].version`));
      presetItem(e.item, `[${i}].item`, catalogue);
    });
    return null;
  } catch (e) {
    if (e instanceof Problem) return e.problem;
    throw e;
  }
}
