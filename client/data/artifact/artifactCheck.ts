// The one artifact check: what the game can give a piece. The engine applies
// the same rules, from the same table (engine/data/good_format.json), with the
// same words; one table of cases (tests/fixtures/bad_artifacts.json) holds the
// two together.
import table from "../../../engine/data/good_format.json";
import type { StatValue } from "./record";

/** What is wrong with a piece: the engine's "invalid value for `<field>`: <value>, expected <expected>". */
export interface ArtifactDefect {
  field: "star" | "level" | "main_stat" | "sub_stats";
  value: string;
  expected: string;
}

/** The fields the check reads; the record's form (types, known keys) is checked before. */
export interface CheckedPiece {
  position: string;
  mainTag: StatValue;
  normalTags: readonly StatValue[];
  level: number;
  star: number;
}

interface StatRow {
  engine: string;
  percent: boolean;
  /** By rarity: the main stat's value at each level, and the four roll tiers (program units). */
  main: Record<string, number[] | undefined>;
  rolls: Record<string, number[] | undefined>;
}

// Above any stat a piece can carry, and low enough that sums of them stay finite (as the engine).
const MAX_STAT_VALUE = 100000;
// The engine's pool of sub stats, in its order (its messages list them so).
const SUB_POOL = ["HPFixed", "HPPercentage", "ATKFixed", "ATKPercentage", "DEFFixed", "DEFPercentage", "CriticalRate", "CriticalDamage", "ElementalMastery", "Recharge"];

const programUnits = (shown: number, percent: boolean) => (percent ? Math.round(shown * 1e4) / 1e6 : shown);

const STAT_ROWS = new Map<string, StatRow>();
for (const s of table.stats) {
  const percent = s.good.endsWith("_");
  const row: StatRow = { engine: s.engine, percent, main: {}, rolls: {} };
  for (const [rarity, rows] of Object.entries(table.mainStatValues as Record<string, Record<string, number[]>>)) {
    const values = rows[s.good];
    if (values) row.main[rarity] = values.map((v) => programUnits(v, percent));
  }
  for (const [rarity, rows] of Object.entries(table.subStatRolls as Record<string, Record<string, number[]>>)) {
    const values = rows[s.good];
    if (values) row.rolls[rarity] = values.map((v) => programUnits(v, percent));
  }
  STAT_ROWS.set(s.program, row);
}
const GOOD_TO_PROGRAM = new Map(table.stats.map((s) => [s.good, s.program]));
const SLOT_ENGINE = new Map(table.slots.map((s) => [s.program, s.engine]));
const MAIN_BY_SLOT = new Map(
  Object.entries(table.mainStats as Record<string, string[]>).map(([slot, keys]) => [slot, keys.map((k) => GOOD_TO_PROGRAM.get(k)!)]),
);

/** The four roll tiers of a sub stat (program key) at a rarity, lowest first; undefined where the table has none. */
export function subStatTiers(key: string, star: number): readonly number[] | undefined {
  return STAT_ROWS.get(key)?.rolls[String(star)];
}

/** The most rolls a sub stat can have had at a level: one at the start and one per four levels. */
export const subStatRollsAt = (level: number) => 1 + Math.floor(Math.max(level, 0) / 4);

/** Half the unit the game shows a stat in: a tenth of a percent, or a whole number. */
export const halfUnit = (percent: boolean) => (percent ? 0.0005 : 0.5);

/** Numbers as the engine writes them (shortest form; bounds at the precision records hold). */
const num = (v: number) => String(v);
const shown = (v: number) => num(Math.round(v * 1e6) / 1e6);
const engineName = (key: string) => STAT_ROWS.get(key)?.engine ?? key;

function outOf(field: ArtifactDefect["field"], v: number, lo: number, hi: number): ArtifactDefect | null {
  if (Number.isFinite(v) && v >= lo && v <= hi) return null;
  return { field, value: num(v), expected: `${lo} to ${hi}` };
}

function subDefect(a: CheckedPiece, i: number): ArtifactDefect | null {
  const { name, value } = a.normalTags[i]!;
  const stat = engineName(name);
  if (name === a.mainTag.name) return { field: "sub_stats", value: stat, expected: "no sub stat equal to the main stat" };
  if (a.normalTags.slice(0, i).some((s) => s.name === name)) return { field: "sub_stats", value: `${stat} twice`, expected: "each sub stat at most once" };
  if (!SUB_POOL.includes(stat)) return { field: "sub_stats", value: stat, expected: `a sub stat: ${SUB_POOL.join(", ")}` };
  const range = outOf("sub_stats", value, 0, MAX_STAT_VALUE);
  if (range) return range;
  const row = STAT_ROWS.get(name)!;
  const tiers = row.rolls[String(a.star)];
  if (!tiers) return null;
  const rolls = subStatRollsAt(a.level);
  const lo = tiers[0]!;
  const hi = tiers[3]! * rolls;
  // The tiers are shown values: each roll may be up to half a unit off, and so may the total.
  const half = halfUnit(row.percent);
  if (value >= lo - 2 * half - 1e-9 && value <= hi + (rolls + 1) * half + 1e-9) return null;
  return { field: "sub_stats", value: `${stat} ${num(value)}`, expected: `${shown(lo)} to ${shown(hi)} (1 to ${rolls} rolls at +${a.level})` };
}

/**
 * What the game could not have given this piece, or null: rarity 1 to 5, level
 * up to the rarity's highest, a main stat its slot rolls within the table's
 * values for the rarity, at most four sub stats from the pool, none repeated or equal
 * to the main stat, each between one lowest roll and the highest roll times
 * the rolls the level allows (within display rounding). Rarities without roll
 * tiers in the table get the wide ranges alone.
 */
export function artifactDefect(a: CheckedPiece): ArtifactDefect | null {
  if (!Number.isInteger(a.star) || a.star < 1 || a.star > 5) return { field: "star", value: num(a.star), expected: "1 to 5" };
  const top = table.maxLevel[a.star - 1]!;
  if (!Number.isInteger(a.level) || a.level < 0 || a.level > top) return { field: "level", value: num(a.level), expected: `0 to ${top}` };
  const allowed = MAIN_BY_SLOT.get(a.position) ?? [];
  const main = a.mainTag.name;
  if (!allowed.includes(main)) {
    return { field: "main_stat", value: engineName(main), expected: `a main stat of a ${SLOT_ENGINE.get(a.position)}: ${allowed.map(engineName).join(", ")}` };
  }
  const range = outOf("main_stat", a.mainTag.value, 0, MAX_STAT_VALUE);
  if (range) return range;
  // Between the rarity's level-0 and full-level values: the add dialog offers the
  // full-level value at any level, so the level's own value is not required.
  const row = STAT_ROWS.get(main)!;
  const byLevel = row.main[String(a.star)];
  if (byLevel && byLevel.length > 0) {
    const lo = byLevel[0]!;
    const hi = byLevel[byLevel.length - 1]!;
    const v = a.mainTag.value;
    const half = halfUnit(row.percent);
    if (v < lo - half - 1e-9 || v > hi + half + 1e-9) {
      return { field: "main_stat", value: `${engineName(main)} ${num(v)}`, expected: `${shown(lo)} to ${shown(hi)} (a ${a.star}-star piece's)` };
    }
  }
  if (a.normalTags.length > 4) return { field: "sub_stats", value: `${a.normalTags.length} entries`, expected: "at most 4" };
  for (let i = 0; i < a.normalTags.length; i++) {
    const d = subDefect(a, i);
    if (d) return d;
  }
  return null;
}

/** "<field> <value>, expected <expected>": a defect in a report line, as the command line words it. */
export const defectText = (d: ArtifactDefect) => `${d.field} ${d.value}, expected ${d.expected}`;

/** A piece an import left out because the game could not have given it. */
export interface PieceRefusal {
  /** Where it stood in the file: "artifacts[12]", "flower[3]". */
  entry: string;
  /** Set, slot and level as the file gives them: "GladiatorsFinale flower +20". */
  piece: string;
  reason: string;
}

/** "<entry> (<piece>): <reason>", as the command line tells it. */
export const refusalLine = (r: PieceRefusal) => `${r.entry} (${r.piece}): ${r.reason}`;
