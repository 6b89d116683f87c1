// Sub-stat totals of the chosen artifacts: value, roll-count range and efficiency (value over the
// stat's largest roll of the artifact's rarity).
import type { ArtifactRecord } from "../../../data/artifact/record";
import { rollTiers } from "../../../data/artifact/stats";

export interface StatSummary {
  stat: string;
  value: number;
  minRolls: number;
  maxRolls: number;
  efficiency: number;
}

export function analyseArtifacts(chosen: readonly (ArtifactRecord | undefined)[]): StatSummary[] {
  const by = new Map<string, StatSummary>();
  for (const a of chosen) {
    if (!a) continue;
    const star = a.star === undefined || a.star === null ? 5 : a.star;
    if (star !== 4 && star !== 5) continue;
    for (const tag of a.normalTags) {
      let tiers: readonly number[];
      try {
        tiers = rollTiers(tag.name, star);
      } catch {
        continue; // a stat that is never a sub stat
      }
      const top = Math.max(...tiers);
      const low = Math.min(...tiers);
      const s = by.get(tag.name) ?? { stat: tag.name, value: 0, minRolls: 0, maxRolls: 0, efficiency: 0 };
      s.value += tag.value;
      // Fewest rolls: all at the top tier; most: all at the lowest.
      s.minRolls += Math.ceil(tag.value / top - 1e-9);
      s.maxRolls += Math.max(1, Math.floor(tag.value / low + 1e-9));
      s.efficiency += tag.value / top;
      by.set(tag.name, s);
    }
  }
  return [...by.values()].sort((x, y) => y.efficiency - x.efficiency);
}
