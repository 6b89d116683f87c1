import type { StatValue } from "./record";
import { SUB_STAT_KEYS, rollTiers } from "./stats";

/**
 * Random sub stats for the add dialog: the initial count (rarity − 2, plus one
 * half the time) and one roll per four levels, never the main stat.
 */
export function randomSubStats(
  mainStat: string,
  star = 5,
  level = 20,
  random: () => number = Math.random,
): StatValue[] {
  const pick = (n: number) => Math.floor(random() * n);
  const upgrades = Math.floor(level / 4);
  const initial = star - 2 + (random() < 0.5 ? 1 : 0);
  const pool = SUB_STAT_KEYS.filter((k) => k !== mainStat);
  const count = Math.min(4, upgrades + initial, pool.length);
  // Partial shuffle: the first `count` places become a uniform draw without replacement.
  for (let i = 0; i < count; i++) {
    const j = i + pick(pool.length - i);
    [pool[i], pool[j]] = [pool[j]!, pool[i]!];
  }
  const tier = (key: string) => rollTiers(key, star)[pick(4)]!;
  const stats = pool.slice(0, count).map((name) => ({ name, value: tier(name) }));
  for (let i = 0; i < upgrades + initial - 4 && stats.length > 0; i++) {
    const s = stats[pick(stats.length)]!;
    // Rounded to the tables' precision so that summed rolls do not carry float noise.
    s.value = Math.round((s.value + tier(s.name)) * 1e6) / 1e6;
  }
  return stats;
}
