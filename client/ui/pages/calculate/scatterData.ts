// The results as points: a stat of each result's panel against its objective.
import type { AttributeNoReactive, OptimizationResult } from "../../../data/engine/api";
import { PANEL_GROUPS, sumOf, type PanelRow } from "./display";

export const SCATTER_STATS: readonly PanelRow[] = PANEL_GROUPS.flatMap((g) => g.rows);
export const DEFAULT_SCATTER_STAT: keyof AttributeNoReactive = "critical_damage";

export const scatterRow = (field: string): PanelRow | undefined => SCATTER_STATS.find((r) => r.field === field);

export interface ScatterPoint {
  x: number;
  y: number;
  /** The result's number, 1-based as the page counts them. */
  result: number;
}

/** One point per result, in result order; `panels[i]` is result i's panel. */
export function scatterPoints(results: readonly OptimizationResult[], panels: readonly AttributeNoReactive[], field: keyof AttributeNoReactive): ScatterPoint[] {
  if (panels.length !== results.length) throw new Error(`${results.length} results but ${panels.length} panels`);
  return results.map((r, i) => ({ x: sumOf(panels[i]![field]), y: r.value, result: i + 1 }));
}

export interface ScatterTexts {
  stat: string;
  objective: string;
}

const valueText = (percent: boolean, digits: number) => (v: number): string =>
  percent ? `${(v * 100).toFixed(digits)}%` : String(Math.round(v));

/** The chart's option: the shown result drawn larger and in the accent colour. */
export function scatterOption(points: readonly ScatterPoint[], shown: number, row: PanelRow, texts: ScatterTexts) {
  const x = valueText(row.percent, 1);
  return {
    grid: { left: 56, right: 16, top: 32, bottom: 48 },
    tooltip: {
      trigger: "item",
      formatter: (p: { data: { value: [number, number, number] } }) => {
        const [sx, sy, n] = p.data.value;
        return `#${n}<br/>${texts.stat}: ${x(sx)}<br/>${texts.objective}: ${sy.toFixed(1)}`;
      },
    },
    // Whole percents on the axis: a narrow column has no room for more.
    xAxis: { type: "value", name: texts.stat, nameLocation: "middle", nameGap: 28, scale: true, axisLabel: { formatter: valueText(row.percent, 0) } },
    yAxis: { type: "value", name: texts.objective, scale: true },
    series: [
      {
        type: "scatter",
        data: points.map((p) => ({
          value: [p.x, p.y, p.result],
          symbolSize: p.result === shown ? 14 : 8,
          itemStyle: p.result === shown ? { color: "#e6a23c", borderColor: "#333", borderWidth: 1 } : { color: "#409eff", opacity: 0.75 },
        })),
      },
    ],
  };
}
