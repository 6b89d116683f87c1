// A result beside what is worn now: each figure's two values, their signed difference and
// whether the result is better, all at the precision the page shows them.
import type { AttributeNoReactive } from "../../../data/engine/api";
import { PANEL_GROUPS, panelValue, sumOf, type DamageRow } from "./display";

export type Trend = "better" | "worse" | "same";

export interface CompareRow {
  /** Text key of the figure, and of the damage column for damage rows. */
  label: string;
  column?: string;
  result: number | undefined;
  current: number | undefined;
  /** How the values are shown: fractions as percent with one decimal, else with `digits` decimals. */
  percent: boolean;
  digits: number;
}

/** The value as the page writes it: the panel's and the damage table's rounding, the bar's decimals. */
export function shownNumber(v: number | undefined, row: Pick<CompareRow, "percent" | "digits">): string {
  if (v === undefined || !Number.isFinite(v)) return "-";
  return row.percent || row.digits === 0 ? panelValue(v, row.percent) : v.toFixed(row.digits);
}

const shownDigits = (row: Pick<CompareRow, "percent" | "digits">): number => (row.percent ? 1 : row.digits);

/** The result's value less the current one, from the values as shown; undefined where either is missing. */
export function difference(row: CompareRow): number | undefined {
  const a = shownNumber(row.result, row);
  const b = shownNumber(row.current, row);
  if (a === "-" || b === "-") return undefined;
  const f = 10 ** shownDigits(row);
  return Math.round((parseFloat(a) - parseFloat(b)) * f) / f;
}

/** More is better for every figure shown: stats, damage, healing and the objective. */
export function trend(row: CompareRow): Trend {
  const d = difference(row);
  return d === undefined || d === 0 ? "same" : d > 0 ? "better" : "worse";
}

/** "+12", "-3.5%", "0": signed, with the row's precision. */
export function signedText(row: CompareRow): string {
  const d = difference(row);
  if (d === undefined) return "-";
  const text = `${Math.abs(d).toFixed(shownDigits(row))}${row.percent ? "%" : ""}`;
  return d > 0 ? `+${text}` : d < 0 ? `-${text}` : text;
}

export function panelCompare(result: AttributeNoReactive, current: AttributeNoReactive): CompareRow[] {
  return PANEL_GROUPS.flatMap((g) =>
    g.rows.map((r) => ({ label: r.label, result: sumOf(result[r.field]), current: sumOf(current[r.field]), percent: r.percent, digits: 0 })),
  );
}

const DAMAGE_COLUMNS = [
  ["expectation", "calcPage.expectDmg"],
  ["critical", "calcPage.critDmg"],
  ["nonCritical", "calcPage.nonCritDmg"],
] as const;

/** Every damage row of either side (matched by its label), one line per column. */
export function damageCompare(result: readonly DamageRow[], current: readonly DamageRow[]): CompareRow[] {
  const labels = [...new Set([...result, ...current].map((r) => r.label))];
  return labels.flatMap((label) => {
    const a = result.find((r) => r.label === label);
    const b = current.find((r) => r.label === label);
    return DAMAGE_COLUMNS.map(([key, column]) => ({ label, column, result: a?.[key], current: b?.[key], percent: false, digits: 0 }));
  });
}
