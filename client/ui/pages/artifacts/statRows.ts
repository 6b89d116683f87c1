import type { StatValue } from "../../../data/artifact/record";
import { isPercentageStat } from "../../components/artifactText";

/** A stat as the form holds it: the value as typed (percentages × 100). */
export interface StatRow {
  name: string;
  value: string;
}

/** A typed value as a stored number (percentages ÷ 100); null when it is no number. */
export function parseStatValue(name: string, text: string): number | null {
  const s = text.trim();
  if (s === "") return null;
  const n = Number(s);
  if (!Number.isFinite(n)) return null;
  // Rounded to the tables' precision, so that 31.1 is stored as 0.311 and not 0.31100000000000005.
  return isPercentageStat(name) ? Math.round(n * 1e4) / 1e6 : n;
}

/**
 * Sub-stat rows to stored stats: rows without a stat, without a value, with
 * the value 0 or with text that is no number are left out.
 */
export function subStatsFromRows(rows: readonly StatRow[]): StatValue[] {
  const out: StatValue[] = [];
  for (const r of rows) {
    if (!r.name) continue;
    const v = parseStatValue(r.name, r.value);
    if (v === null || v === 0) continue;
    out.push({ name: r.name, value: v });
  }
  return out;
}
