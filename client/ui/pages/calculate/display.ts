// What the result panels show, from the engine's answers.
import type { AttributeNoReactive, BonusPerStatOutput, DamageAnalysis, TransformativeDamage } from "../../../data/engine/api";

export const sumOf = (m: Record<string, number> | undefined): number => Object.values(m ?? {}).reduce((a, b) => a + b, 0);

export interface PanelRow {
  /** Text key. */
  label: string;
  field: keyof AttributeNoReactive;
  percent: boolean;
}

export const PANEL_GROUPS: readonly { title: string; rows: PanelRow[] }[] = [
  {
    title: "calcPage.baseStats",
    rows: [
      { label: "stat.lifeStatic", field: "hp", percent: false },
      { label: "stat.attackStatic", field: "atk", percent: false },
      { label: "stat.defendStatic", field: "def", percent: false },
      { label: "stat.elementalMastery", field: "elemental_mastery", percent: false },
    ],
  },
  {
    title: "calcPage.advancedStats",
    rows: [
      { label: "stat.critical", field: "critical", percent: true },
      { label: "stat.criticalDamage", field: "critical_damage", percent: true },
      { label: "stat.cureEffect", field: "healing_bonus", percent: true },
      { label: "stat.recharge", field: "recharge", percent: true },
      { label: "calcPage.shieldStrength", field: "shield_strength", percent: true },
    ],
  },
  {
    title: "calcPage.elementalType",
    rows: [
      { label: "stat.fireBonus", field: "bonus_pyro", percent: true },
      { label: "stat.waterBonus", field: "bonus_hydro", percent: true },
      { label: "stat.thunderBonus", field: "bonus_electro", percent: true },
      { label: "stat.iceBonus", field: "bonus_cryo", percent: true },
      { label: "stat.windBonus", field: "bonus_anemo", percent: true },
      { label: "stat.rockBonus", field: "bonus_geo", percent: true },
      { label: "stat.dendroBonus", field: "bonus_dendro", percent: true },
      { label: "stat.physicalBonus", field: "bonus_physical", percent: true },
    ],
  },
];

export function panelValue(v: number, percent: boolean): string {
  return percent ? `${(v * 100).toFixed(1)}%` : String(Math.round(v));
}

export interface DamageRow {
  /** Text key, or the element's damage text key. */
  label: string;
  expectation: number | undefined;
  critical: number | undefined;
  nonCritical: number | undefined;
}

/** The reactions a damage entry's answer carries beside its plain hit, with their text keys. */
export const REACTION_ROWS = [
  ["melt", "calcPage.melt"], ["vaporize", "calcPage.vaporize"], ["spread", "calcPage.spread"], ["aggravate", "calcPage.aggravate"],
] as const;

export function damageRows(a: DamageAnalysis): DamageRow[] {
  const row = (label: string, r: DamageAnalysis["normal"] | undefined): DamageRow => ({
    label, expectation: r?.expectation, critical: r?.critical, nonCritical: r?.non_critical,
  });
  const rows = [row(a.is_heal ? "calcPage.regeneration" : `dmg.${a.element}`, a.normal)];
  for (const [key, label] of REACTION_ROWS) {
    if (a[key]) rows.push(row(label, a[key]));
  }
  return rows;
}

export const damageCell = (v: number | undefined): string => (v === undefined || !Number.isFinite(v) ? "无数据" : String(Math.round(v)));

const TRANSFORMATIVE: readonly [keyof TransformativeDamage, string][] = [
  ["hyperbloom", "dmg.hyperbloom"], ["burgeon", "dmg.burgeon"], ["bloom", "dmg.bloom"],
  ["electro_charged", "dmg.electroCharged"], ["overload", "dmg.overloaded"], ["shatter", "dmg.shattered"],
  ["superconduct", "dmg.superconduct"], ["burning", "dmg.burning"], ["swirl_electro", "dmg.swirlElectro"],
  ["swirl_pyro", "dmg.swirlPyro"], ["swirl_cryo", "dmg.swirlCryo"], ["swirl_hydro", "dmg.swirlHydro"],
  ["crystallize", "dmg.crystallize"],
];

/**
 * The engine's object read into plain rows (in display order), leaving out zeros. Lunar reactions
 * happen only in a party with Moonsign: there the character's own contribution (an expectation
 * over its crit) and, with other contributors named, one strike of them all are shown.
 */
export function transformativeRows(d: TransformativeDamage, lunar = false): { label: string; value: string }[] {
  const rows = TRANSFORMATIVE.map(([k, label]) => ({ label, v: Number(d[k]) }));
  if (lunar) {
    rows.unshift(
      { label: "dmg.lunarChargedOwn", v: d.lunar_charged.expectation },
      ...(d.lunar_charged_strike !== d.lunar_charged.expectation ? [{ label: "dmg.lunarChargedStrike", v: d.lunar_charged_strike }] : []),
      { label: "dmg.lunarCrystallizeOwn", v: d.lunar_crystallize.expectation },
      ...(d.lunar_crystallize_strike !== d.lunar_crystallize.expectation
        ? [{ label: "dmg.lunarCrystallizeStrike", v: d.lunar_crystallize_strike }]
        : []),
    );
  }
  return rows.filter((r) => r.v !== 0).map((r) => ({ label: r.label, value: r.v.toFixed(1) }));
}

export const GAIN_SERIES: readonly [keyof BonusPerStatOutput, string][] = [
  ["atk", "stat.attackStatic"], ["atk_percentage", "stat.attackPercentage"], ["def", "stat.defendStatic"],
  ["def_percentage", "stat.defendPercentage"], ["hp", "stat.lifeStatic"], ["hp_percentage", "stat.lifePercentage"],
  ["critical_rate", "stat.critical"], ["critical_damage", "stat.criticalDamage"], ["recharge", "stat.recharge"],
  ["elemental_mastery", "stat.elementalMastery"],
];

/** The series with values, in the fixed order. */
export function gainSeries(out: BonusPerStatOutput, text: (key: string) => string): { name: string; data: number[] }[] {
  return GAIN_SERIES.filter(([k]) => (out[k]?.length ?? 0) > 0).map(([k, label]) => ({ name: text(label), data: [...out[k]] }));
}

/** "100.0/ 1234.5": the ratio in percent and the value, one decimal each. */
export function resultBarText(ratio: number, value: number): string {
  return `${(ratio * 100).toFixed(1)}/ ${value.toFixed(1)}`;
}
