// The scanners' interchange format ("GOOD") and the program's artifact records,
// both ways. The facts of the mapping (keys, units, main-stat values) live in
// one table that the command line reads too; see engine/data/good_format.json.
import table from "../../../engine/data/good_format.json";
import { PAGE_PACE, type Pace } from "../pace";
import { artifactDefect, defectText, type PieceRefusal } from "../artifact/artifactCheck";
import type { ArtifactInput, ArtifactRecord, StatValue } from "../artifact/record";
import type { SlotKey } from "../artifact/slots";
import { FormatProblemError, quoted, type FormatProblem } from "./formatProblem";

export interface GoodSubstat {
  key: string;
  value: number;
}

export interface GoodArtifact {
  setKey: string;
  slotKey: string;
  level: number;
  rarity: number;
  mainStatKey: string;
  location: string;
  lock: boolean;
  substats: GoodSubstat[];
}

export interface GoodFile {
  format: "GOOD";
  version: number;
  source: string;
  artifacts: GoodArtifact[];
}

export const GOOD_SOURCE = "Zelo";
export const GOOD_VERSION = 2;
const READ_VERSIONS = [1, 2];

interface SetRow {
  good: string;
  program: string;
  engine: string;
  slots?: string[];
}

const SETS = table.sets as SetRow[];
const SET_BY_GOOD = new Map(SETS.map((s) => [s.good, s]));
const SET_BY_PROGRAM = new Map(SETS.map((s) => [s.program, s]));
const SLOT_BY_GOOD = new Map(table.slots.map((s) => [s.good, s.program as SlotKey]));
const SLOT_BY_PROGRAM = new Map(table.slots.map((s) => [s.program, s.good]));
const STAT_BY_GOOD = new Map(table.stats.map((s) => [s.good, s.program]));
const STAT_BY_PROGRAM = new Map(table.stats.map((s) => [s.program, s.good]));
const MAIN_VALUES = table.mainStatValues as Record<string, Record<string, number[]> | undefined>;
const MAX_LEVEL: readonly number[] = table.maxLevel;

/** Every mapping row, for tests and tools. */
export const GOOD_TABLE = { sets: SETS, slots: table.slots, stats: table.stats } as const;

/** The format writes percentages in percent units: its keys ending in "_". */
export function isPercentKey(goodKey: string): boolean {
  return goodKey.endsWith("_");
}

// Percent to fraction and back, both rounded so that 5.8 gives 0.058 (not
// 0.057999…) and a value survives the trip to six decimals of a fraction.
const toFraction = (percent: number) => Math.round(percent * 1e4) / 1e6;
const toPercent = (fraction: number) => Math.round(fraction * 1e6) / 1e4;

/** Main-stat value (program units) of a format stat key, rarity and level; undefined where the game has none. */
export function mainStatValue(goodKey: string, rarity: number, level: number): number | undefined {
  const shown = MAIN_VALUES[String(rarity)]?.[goodKey]?.[level];
  if (shown === undefined) return undefined;
  return isPercentKey(goodKey) ? toFraction(shown) : shown;
}

/** Main-stat value (program units) of a program stat name at its rarity's top level; undefined where the game has none. */
export function fullLevelMainValue(programStat: string, rarity: number): number | undefined {
  const key = STAT_BY_PROGRAM.get(programStat);
  const top = MAX_LEVEL[rarity - 1];
  return key === undefined || top === undefined ? undefined : mainStatValue(key, rarity, top);
}

/** Whether a parsed file declares itself in the format (any `format` key counts: a wrong one is refused). */
export function looksLikeGood(v: unknown): boolean {
  return typeof v === "object" && v !== null && !Array.isArray(v) && "format" in v;
}

/** Why an artifact of a readable file was left out. */
export type SkipReason = "unknownSet" | "rarity" | "slot";

export interface SkipCount {
  reason: SkipReason;
  /** The set key or the rarity that was refused. */
  key: string;
  count: number;
}

export interface GoodBatch {
  /** The artifact file's slot lists, ready for `importArtifacts`. */
  batch: Record<SlotKey, ArtifactInput[]>;
  skipped: SkipCount[];
  /** Pieces the game could not have given, left out by name. */
  refused: PieceRefusal[];
}

const isObject = (v: unknown): v is Record<string, unknown> => typeof v === "object" && v !== null && !Array.isArray(v);
const fail = (p: FormatProblem): never => {
  throw new FormatProblemError(p);
};

function readSubstats(raw: unknown, entry: string): StatValue[] {
  if (raw === undefined || raw === null) return [];
  if (!Array.isArray(raw)) fail({ entry, field: "substats", code: "notList" });
  const out: StatValue[] = [];
  (raw as unknown[]).forEach((s, j) => {
    const field = `substats[${j}]`;
    if (!isObject(s)) return fail({ entry, field, code: "notObject" });
    // A missing or empty key is an empty place, not an error.
    if (s.key === undefined || s.key === null || s.key === "") return;
    const name = typeof s.key === "string" ? STAT_BY_GOOD.get(s.key) : undefined;
    if (!name || s.key === "") return fail({ entry, field: `${field}.key`, code: "unknownStat", value: quoted(s.key) });
    const value = s.value;
    if (typeof value !== "number" || !Number.isFinite(value) || value <= 0) {
      return fail({ entry, field: `${field}.value`, code: "notNumber" });
    }
    // One roll of any percentage stat is above 1 %: a smaller number was written as a fraction.
    if (isPercentKey(s.key as string) && value < 1) {
      return fail({ entry, field: `${field}.value`, code: "fraction", value: String(value) });
    }
    out.push({ name, value: isPercentKey(s.key as string) ? toFraction(value) : value });
  });
  if (out.length > 4) fail({ entry, field: "substats", code: "tooManySubs" });
  return out;
}

type Converted = { record: ArtifactInput } | { skip: SkipReason; key: string } | { refused: PieceRefusal };

function readArtifact(raw: unknown, i: number): Converted {
  const entry = `artifacts[${i}]`;
  if (!isObject(raw)) return fail({ entry, field: "entry", code: "notObject" });
  const a = raw;
  if (typeof a.setKey !== "string" || a.setKey === "") return fail({ entry, field: "setKey", code: "missing" });
  const position = typeof a.slotKey === "string" ? SLOT_BY_GOOD.get(a.slotKey) : undefined;
  if (!position) return fail({ entry, field: "slotKey", code: "notSlot", value: quoted(a.slotKey) });
  const rarity = a.rarity;
  if (typeof rarity !== "number" || !Number.isInteger(rarity) || rarity < 1 || rarity > 5) {
    return fail({ entry, field: "rarity", code: "rarity", value: quoted(rarity) });
  }
  const top = MAX_LEVEL[rarity - 1]!;
  const level = a.level;
  if (typeof level !== "number" || !Number.isInteger(level) || level < 0 || level > top) {
    return fail({ entry, field: "level", code: "level", value: quoted(level), max: top });
  }
  const mainKey = a.mainStatKey;
  const mainName = typeof mainKey === "string" ? STAT_BY_GOOD.get(mainKey) : undefined;
  if (!mainName) return fail({ entry, field: "mainStatKey", code: "unknownStat", value: quoted(mainKey) });
  if (mainKey === "def") return fail({ entry, field: "mainStatKey", code: "notMain", value: quoted(mainKey) });
  if (a.location !== undefined && a.location !== null && typeof a.location !== "string") {
    return fail({ entry, field: "location", code: "notText" });
  }
  if (a.lock !== undefined && a.lock !== null && typeof a.lock !== "boolean") {
    return fail({ entry, field: "lock", code: "notBoolean" });
  }
  const normalTags = readSubstats(a.substats, entry);

  const set = SET_BY_GOOD.get(a.setKey);
  if (!set) return { skip: "unknownSet", key: a.setKey };
  if (set.slots && !set.slots.includes(a.slotKey as string)) return { skip: "slot", key: `${a.setKey} ${a.slotKey}` };
  const mainValue = mainStatValue(mainKey as string, rarity, level);
  if (mainValue === undefined) return { skip: "rarity", key: String(rarity) };

  const record: ArtifactInput = {
    setName: set.program,
    position,
    mainTag: { name: mainName, value: mainValue },
    normalTags,
    level,
    star: rarity,
    // The game's lock keeps an artifact from being used up; it says nothing
    // about optimisation, so it travels as its own field and `omit` stays off.
    lock: a.lock === true,
  };
  if (typeof a.location === "string" && a.location !== "") record.equip = a.location;
  const defect = artifactDefect(record);
  if (defect) return { refused: { entry, piece: `${a.setKey} ${a.slotKey as string} +${level}`, reason: defectText(defect) } };
  return { record };
}

/** The file's list of artifacts, once its header is checked. */
function artifactList(file: unknown): unknown[] {
  if (!isObject(file)) return fail({ entry: "", field: "the file", code: "notObject" });
  if (file.format !== "GOOD") return fail({ entry: "", field: "format", code: "notFormat", value: quoted(file.format) });
  if (typeof file.version !== "number" || !READ_VERSIONS.includes(file.version)) {
    return fail({ entry: "", field: "version", code: "version", value: quoted(file.version) });
  }
  if (file.artifacts === undefined) return fail({ entry: "", field: "artifacts", code: "missing" });
  if (!Array.isArray(file.artifacts)) return fail({ entry: "", field: "artifacts", code: "notList" });
  return file.artifacts;
}

/** Collects converted records by slot and counts what was left out. */
function collector() {
  const batch: Record<SlotKey, ArtifactInput[]> = { flower: [], feather: [], sand: [], cup: [], head: [] };
  const skips = new Map<string, SkipCount>();
  const refused: PieceRefusal[] = [];
  return {
    add(raw: unknown, i: number): void {
      const c = readArtifact(raw, i);
      if ("record" in c) {
        batch[c.record.position].push(c.record);
        return;
      }
      if ("refused" in c) {
        refused.push(c.refused);
        return;
      }
      const id = `${c.skip}\u0000${c.key}`;
      const known = skips.get(id);
      if (known) known.count++;
      else skips.set(id, { reason: c.skip, key: c.key, count: 1 });
    },
    result: (): GoodBatch => ({ batch, skipped: [...skips.values()], refused }),
  };
}

/**
 * Reads a whole file in the format. A file that is wrong anywhere is refused
 * with the first problem (nothing is converted); artifacts the program cannot
 * hold (unknown sets, rarities without main-stat values, pieces a set lacks)
 * are left out and counted, and pieces failing the artifact check are left
 * out by name.
 */
export function goodToBatch(file: unknown): GoodBatch {
  const c = collector();
  artifactList(file).forEach((raw, i) => c.add(raw, i));
  return c.result();
}

/** The same reading for large scans, pausing between slices so that the page keeps drawing. */
export async function goodToBatchInSlices(file: unknown, pace: Pace = PAGE_PACE): Promise<GoodBatch> {
  const list = artifactList(file);
  const c = collector();
  let sliceStart = pace.now();
  for (let i = 0; i < list.length; i++) {
    c.add(list[i], i);
    if (pace.now() - sliceStart >= pace.sliceMs) {
      await pace.pause();
      sliceStart = pace.now();
    }
  }
  return c.result();
}

/** One artifact record in the format; `location` is its wearer or "". */
export function recordToGood(a: ArtifactRecord | ArtifactInput, location: string): GoodArtifact {
  const set = SET_BY_PROGRAM.get(a.setName);
  const slotKey = SLOT_BY_PROGRAM.get(a.position);
  const stat = (s: StatValue): GoodSubstat => {
    const key = STAT_BY_PROGRAM.get(s.name);
    if (!key) throw new Error(`stat ${s.name} has no key in the format`);
    return { key, value: isPercentKey(key) ? toPercent(s.value) : s.value };
  };
  if (!set || !slotKey) throw new Error(`artifact of set ${a.setName} in slot ${a.position} has no form in the format`);
  return {
    setKey: set.good,
    slotKey,
    level: a.level,
    rarity: a.star,
    mainStatKey: stat(a.mainTag).key,
    location,
    lock: a.lock === true,
    substats: a.normalTags.map(stat),
  };
}

/** The file in the format, version 2, for the given records and their wearers. */
export function goodFile(records: readonly (ArtifactRecord | ArtifactInput)[], wearerOf: (a: ArtifactRecord | ArtifactInput) => string): GoodFile {
  return {
    format: "GOOD",
    version: GOOD_VERSION,
    source: GOOD_SOURCE,
    artifacts: records.map((a) => recordToGood(a, wearerOf(a))),
  };
}
