import { setFromEngine } from "../../../data/artifact/setNames";
import { statFromEngine } from "../../../data/artifact/stats";
import type { ArtifactSetType, BestSetEntry } from "../../../data/engine/api";

export const BEST_SET_OVERLAY_TEXT = "泽洛占卜中";
// The table's headings, fixed in Chinese in both languages.
export const COLUMN_TITLES = { index: "序号", set: "套装", sand: "时之沙", goblet: "空之杯", head: "理之冠", value: "值/百分数" } as const;
export const NO_SET_TEXT = "散件";

/** How a set combination is drawn: set keys with the piece count, or no set. */
export type SetCell = { kind: "none" } | { kind: "count"; set: string; pieces: 2 | 4 } | { kind: "pair"; sets: [string, string] };

export function setCell(t: ArtifactSetType): SetCell {
  if (typeof t === "string" || t === null) return { kind: "none" };
  if ("Set4" in t) return { kind: "count", set: setFromEngine(t.Set4), pieces: 4 };
  if ("Set2" in t) return { kind: "count", set: setFromEngine(t.Set2), pieces: 2 };
  if ("Set22" in t) return { kind: "pair", sets: [setFromEngine(t.Set22[0]), setFromEngine(t.Set22[1])] };
  return { kind: "none" };
}

export interface BestSetRow {
  index: number;
  set: SetCell;
  /** Stat keys of sand, goblet and head (the engine's name when it has no key). */
  stats: [string, string, string];
  valueText: string;
}

/** Rows of ranked entries (best first, with their ratio to the best). */
export function bestSetRows(ranked: readonly (BestSetEntry & { ratio: number })[]): BestSetRow[] {
  return ranked.map((e, i) => ({
    index: i + 1,
    set: setCell(e.set_type),
    stats: e.stats.map((s) => statFromEngine(s) ?? s) as [string, string, string],
    valueText: `${e.value.toFixed(1)}/${(100 * e.ratio).toFixed(1)}% `,
  }));
}

export type RankedBestSet = BestSetEntry & { ratio: number };

/** What the best-set page keeps across reloads: the preset chosen and its last ranking (well-formed rows only). */
export function checkKeptBestSet(v: unknown): { presetName: string; ranked: RankedBestSet[] } {
  const k = (typeof v === "object" && v !== null ? v : {}) as Record<string, unknown>;
  const ranked = Array.isArray(k.ranked)
    ? (k.ranked.filter(
        (e) =>
          typeof e === "object" && e !== null &&
          typeof (e as RankedBestSet).value === "number" && typeof (e as RankedBestSet).ratio === "number" &&
          Array.isArray((e as RankedBestSet).stats) && (e as RankedBestSet).stats.length === 3 &&
          (e as RankedBestSet).set_type !== undefined,
      ) as RankedBestSet[])
    : [];
  return { presetName: typeof k.presetName === "string" ? k.presetName : "", ranked };
}
