import type { ArtifactRecord } from "../../../data/artifact/record";
import type { ScoredArtifact } from "../../../data/engine/api";

export const POTENTIAL_OVERLAY_TEXT = "泽洛占卜中";
export const PAGE_SIZE = 20;
export const MAX_FILTER_SETS = 5;

export interface PotentialParam {
  name: string;
  type: "bool" | "float";
  default: boolean | number;
  /** Stat key whose label titles the editor. */
  stat: string;
  min?: number;
  max?: number;
}

/** The sub stats `ArtifactEff` weighs, in the engine's order, with the flag and weight defaults. */
const EFF_STATS: readonly [prefix: string, stat: string, use: boolean, weight: number][] = [
  ["atk", "attackStatic", false, 0],
  ["atk_p", "attackPercentage", true, 1],
  ["hp", "lifeStatic", false, 0],
  ["hp_p", "lifePercentage", false, 0],
  ["def", "defendStatic", false, 0],
  ["def_p", "defendPercentage", false, 0],
  ["critical", "critical", true, 1],
  ["critical_damage", "criticalDamage", true, 1],
  ["elemental_mastery", "elementalMastery", false, 0],
  ["recharge", "recharge", false, 0],
];

export interface PotentialFunctionMeta {
  name: "ArtifactEff";
  config: PotentialParam[];
}

export const POTENTIAL_FUNCTIONS: readonly PotentialFunctionMeta[] = [
  {
    name: "ArtifactEff",
    config: EFF_STATS.flatMap(([prefix, stat, use, weight]): PotentialParam[] => [
      { name: `${prefix}_use`, type: "bool", default: use, stat },
      { name: `${prefix}_weight`, type: "float", default: weight, stat, min: 0, max: 1 },
    ]),
  },
];

export function defaultParams(fn: PotentialFunctionMeta): Record<string, boolean | number> {
  return Object.fromEntries(fn.config.map((p) => [p.name, p.default]));
}

export interface PotentialFilter {
  slots: readonly string[];
  sets: readonly string[];
  mainStats: readonly string[];
  minLevel: number;
  maxLevel: number;
}

export interface PotentialRow {
  artifact: ArtifactRecord;
  score: number;
  /** The score over the answer's first score (the bar's width). */
  ratio: number;
}

/** The answer's entries whose artifact still exists and passes every non-empty filter and the level range, best first. */
export function potentialRows(
  answer: readonly ScoredArtifact[],
  lookup: (id: number) => ArtifactRecord | undefined,
  f: PotentialFilter,
): PotentialRow[] {
  const top = answer[0]?.[1] ?? 0;
  const rows: PotentialRow[] = [];
  for (const [id, score] of answer) {
    const a = lookup(id);
    if (!a) continue;
    if (f.slots.length > 0 && !f.slots.includes(a.position)) continue;
    if (f.sets.length > 0 && !f.sets.includes(a.setName)) continue;
    if (f.mainStats.length > 0 && !f.mainStats.includes(a.mainTag.name)) continue;
    if (a.level < f.minLevel || a.level > f.maxLevel) continue;
    rows.push({ artifact: a, score, ratio: top === 0 ? 0 : score / top });
  }
  return rows;
}

/** Page `page` (from 1) of the rows. */
export function pageOf<T>(rows: readonly T[], page: number, size = PAGE_SIZE): T[] {
  return rows.slice((page - 1) * size, page * size);
}

/** What the potential page keeps across reloads. */
export interface KeptPotential {
  fnName: string;
  params: Record<string, boolean | number>;
  answer: ScoredArtifact[];
  filter: { slots: string[]; sets: string[]; mainStats: string[]; minLevel: number; maxLevel: number };
}

const strings = (v: unknown): string[] => (Array.isArray(v) ? v.filter((x): x is string => typeof x === "string") : []);
const levelOr = (v: unknown, fallback: number): number => (typeof v === "number" && v >= 0 && v <= 20 ? v : fallback);

/**
 * A kept potential page checked against the functions: an unknown function gives null; each
 * parameter of the wrong kind takes its default; the answer keeps its well-formed rows.
 */
export function checkKeptPotential(v: unknown): KeptPotential | null {
  if (typeof v !== "object" || v === null) return null;
  const k = v as Record<string, unknown>;
  const fn = POTENTIAL_FUNCTIONS.find((f) => f.name === k.fnName);
  if (!fn) return null;
  const stored = (typeof k.params === "object" && k.params !== null ? k.params : {}) as Record<string, unknown>;
  const params = defaultParams(fn);
  for (const p of fn.config) {
    const x = stored[p.name];
    if (p.type === "bool" ? typeof x === "boolean" : typeof x === "number" && x >= (p.min ?? -Infinity) && x <= (p.max ?? Infinity)) {
      params[p.name] = x as boolean | number;
    }
  }
  const answer = Array.isArray(k.answer)
    ? (k.answer.filter((r) => Array.isArray(r) && r.length === 2 && typeof r[0] === "number" && typeof r[1] === "number") as ScoredArtifact[])
    : [];
  const f = (typeof k.filter === "object" && k.filter !== null ? k.filter : {}) as Record<string, unknown>;
  return {
    fnName: fn.name,
    params,
    answer,
    filter: { slots: strings(f.slots), sets: strings(f.sets), mainStats: strings(f.mainStats), minLevel: levelOr(f.minLevel, 0), maxLevel: levelOr(f.maxLevel, 20) },
  };
}
