import type { ArtifactRecord } from "./record";
import { ROLL_TIERS, STATS, statFromEngine, rollTiers, statInfo } from "./stats";

// Percentage and flat variants of ATK, HP and DEF share one short label.
const SHORT_LABEL: Readonly<Record<string, string>> = {
  attackPercentage: "ATK",
  lifePercentage: "HP",
  defendPercentage: "DEF",
};

/** "Crit Rate+31.1%", "HP+4780". */
export function statLabelWithValue(name: string, value: number): string {
  const info = statInfo(name);
  const label = SHORT_LABEL[name] ?? info.label;
  return info.percentage ? `${label}+${(value * 100).toFixed(1)}%` : `${label}+${value}`;
}

/** Label of a stat given its key or its engine name. */
export function statDisplayName(name: string): string {
  const info = STATS.get(name as never) ?? STATS.get((statFromEngine(name) ?? "") as never);
  if (!info) throw new Error("cannot find name " + name);
  return info.label;
}

/** Record order: level descending, then rarity descending, then set key ascending. */
export function compareArtifacts(a: ArtifactRecord, b: ArtifactRecord): number {
  return b.level - a.level || b.star - a.star || a.setName.localeCompare(b.setName);
}

/** (fewest, most) rolls that can make up a sub-stat value. */
export function rollCountRange(name: string, value: number, star: number): [number, number] {
  if (!ROLL_TIERS[name]) throw new Error("tag name not exist");
  const tiers = rollTiers(name, star);
  return [Math.round(value / tiers[tiers.length - 1]!), Math.round(value / tiers[0]!)];
}
