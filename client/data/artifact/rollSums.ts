import { artifactDefect, subStatRollsAt, subStatTiers, type CheckedPiece } from "./artifactCheck";
import { statInfo } from "./stats";

/**
 * Sub-stat values no sum of the game's roll tiers gives: a scanner's misread
 * digit, most often. Such a piece is flagged, never refused: the check only
 * knows the tiers as the game shows them, so it allows for display rounding
 * and never flags a value the game can give.
 */

/** The shown unit of a stat: a tenth of a percent (as a fraction), or a whole number. */
const unitOf = (percent: boolean) => (percent ? 0.001 : 1);

// Per stat and rarity: for each roll count k (index k - 1), the sums of k shown tiers in units.
const SUMS = new Map<string, Set<number>[]>();

function sumsOf(key: string, star: number, tiers: readonly number[], unit: number, most: number): Set<number>[] {
  const id = `${key}/${star}`;
  let all = SUMS.get(id);
  if (!all) {
    all = [];
    SUMS.set(id, all);
  }
  const inUnits = tiers.map((t) => Math.round(t / unit));
  while (all.length < most) {
    const last = all[all.length - 1] ?? new Set([0]);
    const next = new Set<number>();
    for (const s of last) for (const t of inUnits) next.add(s + t);
    all.push(next);
  }
  return all;
}

/**
 * Whether `value` (program units) can be the shown total of 1 to `most` rolls.
 * Each true tier may lie half a unit from its shown value, and the total is
 * shown rounded once more: k rolls may be off by (k + 1) halves.
 */
export function reachableByRolls(key: string, star: number, value: number, most: number): boolean {
  const tiers = subStatTiers(key, star);
  if (!tiers) return true; // no table for this rarity: nothing to hold it to
  const unit = unitOf(statInfo(key).percentage);
  const v = value / unit;
  const sums = sumsOf(key, star, tiers, unit, most);
  for (let k = 1; k <= most; k++) {
    const slack = (k + 1) * 0.5 + 1e-6;
    for (let s = Math.ceil(v - slack); s <= v + slack; s++) if (sums[k - 1]!.has(s)) return true;
  }
  return false;
}

/** The sub stats (program keys) of a piece whose values no sum of rolls gives; none for a damaged piece, which has its own mark. */
export function suspiciousSubStats(a: CheckedPiece): string[] {
  if (artifactDefect(a) !== null) return [];
  const most = subStatRollsAt(a.level);
  return a.normalTags.filter((s) => !reachableByRolls(s.name, a.star, s.value, most)).map((s) => s.name);
}
