// The optimiser's set filter and extra minimums as the pages keep them, their shape checks
// (kept states and presets come back from storage) and their engine form.
import { setToEngine } from "../artifact/setNames";
import type { AttributeNoReactive, ConstraintConfig } from "../engine/api";

export interface SetPick {
  /** Set key, as the pages name sets. */
  name: string;
  pieces: 2 | 4;
}

export interface SetFilterChoice {
  include: SetPick[];
  exclude: SetPick[];
  excludeRainbow: boolean;
}

export type PanelField = keyof AttributeNoReactive;

// Keyed by the panel record's type, so a field added to the record cannot be missed here.
const PANEL_FIELD_KEYS: Record<PanelField, true> = {
  atk: true, def: true, hp: true, healing_bonus: true, elemental_mastery: true, recharge: true,
  shield_strength: true, critical: true, critical_damage: true, bonus_electro: true, bonus_pyro: true,
  bonus_anemo: true, bonus_cryo: true, bonus_geo: true, bonus_hydro: true, bonus_dendro: true, bonus_physical: true,
};
/** The attribute panel's fields: what a stat minimum may name. */
export const PANEL_FIELDS = Object.keys(PANEL_FIELD_KEYS) as PanelField[];

/** A minimum on a panel field, or on the expected damage of one of the character's damage entries. */
export type MinimumRow =
  | { kind: "stat"; stat: PanelField; min: number }
  | { kind: "entry"; entry: number; reaction: string | null; min: number };

/** Levels of the artifacts that take part, both ends included. */
export type LevelRange = [number, number];

export const MAX_ARTIFACT_LEVEL = 20;
/** Unfinished artifacts below this level took part in no search before the range was offered. */
export const DEFAULT_LEVEL_RANGE: Readonly<LevelRange> = [16, MAX_ARTIFACT_LEVEL];

export const freshSetFilter = (): SetFilterChoice => ({ include: [], exclude: [], excludeRainbow: false });

const isRecord = (v: unknown): v is Record<string, unknown> => typeof v === "object" && v !== null && !Array.isArray(v);

function readPick(v: unknown): SetPick | null {
  if (!isRecord(v) || typeof v.name !== "string" || (v.pieces !== 2 && v.pieces !== 4)) return null;
  return { name: v.name, pieces: v.pieces };
}

function readPicks(v: unknown): SetPick[] | null {
  if (!Array.isArray(v)) return null;
  const picks = v.map(readPick);
  return picks.every((p): p is SetPick => p !== null) ? picks : null;
}

/** A stored set filter, or null when it is not one. */
export function readSetFilter(v: unknown): SetFilterChoice | null {
  if (!isRecord(v) || typeof v.excludeRainbow !== "boolean") return null;
  const include = readPicks(v.include);
  const exclude = readPicks(v.exclude);
  return include && exclude ? { include, exclude, excludeRainbow: v.excludeRainbow } : null;
}

/** A stored list of minimums, or null when it is not one. */
export function readMinimums(v: unknown): MinimumRow[] | null {
  if (!Array.isArray(v)) return null;
  const rows: MinimumRow[] = [];
  for (const r of v) {
    if (!isRecord(r) || typeof r.min !== "number" || !Number.isFinite(r.min)) return null;
    if (r.kind === "stat" && typeof r.stat === "string" && (PANEL_FIELDS as string[]).includes(r.stat)) {
      rows.push({ kind: "stat", stat: r.stat as PanelField, min: r.min });
    } else if (r.kind === "entry" && Number.isInteger(r.entry) && (r.entry as number) >= 0 && (r.reaction === null || typeof r.reaction === "string")) {
      rows.push({ kind: "entry", entry: r.entry as number, reaction: r.reaction, min: r.min });
    } else return null;
  }
  return rows;
}

/** A stored level range, or null when it is not two whole levels from 0 to 20 in order. */
export function readLevelRange(v: unknown): LevelRange | null {
  if (!Array.isArray(v) || v.length !== 2) return null;
  const [lo, hi] = v as unknown[];
  const level = (n: unknown): n is number => Number.isInteger(n) && (n as number) >= 0 && (n as number) <= MAX_ARTIFACT_LEVEL;
  return level(lo) && level(hi) && lo <= hi ? [lo, hi] : null;
}

const enginePicks = (picks: readonly SetPick[]) => picks.map((p) => ({ name: setToEngine(p.name), pieces: p.pieces }));

/** The engine's set filter; nothing to send when the filter refuses nothing. */
export function engineSetFilter(f: SetFilterChoice | undefined): ConstraintConfig["set_filter"] {
  if (!f || (f.include.length === 0 && f.exclude.length === 0 && !f.excludeRainbow)) return undefined;
  return { include: enginePicks(f.include), exclude: enginePicks(f.exclude), exclude_rainbow: f.excludeRainbow };
}

/** The engine's extra minimums; nothing to send without rows. */
export function engineMinimums(rows: readonly MinimumRow[] | undefined): ConstraintConfig["extra_minimums"] {
  if (!rows || rows.length === 0) return undefined;
  return rows.map((r) =>
    r.kind === "stat" ? { stat: r.stat, min: r.min } : { entry: r.entry, min: r.min, ...(r.reaction !== null ? { reaction: r.reaction } : {}) },
  );
}
