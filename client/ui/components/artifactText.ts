// Artifact texts in the current language.
import type { ArtifactRecord } from "../../data/artifact/record";
import { SET_TABLE } from "../../data/artifact/setTable";
import type { SlotKey } from "../../data/artifact/slots";
import { STATS, type StatKey } from "../../data/artifact/stats";
import { localText, t } from "../i18n";

// Percentage and flat ATK, HP and DEF share one label; the value tells them apart.
const SHORT: Partial<Record<StatKey, StatKey>> = {
  attackPercentage: "attackStatic",
  lifePercentage: "lifeStatic",
  defendPercentage: "defendStatic",
};

export function isPercentageStat(name: string): boolean {
  return STATS.get(name as StatKey)?.percentage ?? false;
}

/** A stored value as the user reads and types it: percentages × 100 with one decimal. */
export function displayValue(name: string, value: number): string {
  return isPercentageStat(name) ? (value * 100).toFixed(1) : String(value);
}

/** "暴击率+31.1%", "HP+4780". */
export function statLine(name: string, value: number): string {
  const label = t("stat", SHORT[name as StatKey] ?? name);
  return isPercentageStat(name) ? `${label}+${displayValue(name, value)}%` : `${label}+${value}`;
}

export function pieceName(setName: string, slot: SlotKey): string {
  return localText(SET_TABLE[setName]?.[slot]?.text) || setName;
}

/** "Gladiator's Nostalgia+20", "+??" without a level. */
export function cardTitle(a: Pick<ArtifactRecord, "setName" | "position" | "level">): string {
  const level = typeof a.level === "number" ? String(a.level) : "??";
  return `${pieceName(a.setName, a.position)}+${level}`;
}
