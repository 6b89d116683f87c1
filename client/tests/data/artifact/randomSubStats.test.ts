import { describe, expect, it } from "vitest";
import { randomSubStats } from "../../../data/artifact/randomSubStats";
import { rollTiers } from "../../../data/artifact/stats";
import { seeded } from "../helpers/artifacts";

/** Whether `value` is a sum of `count` tier values. */
function sumOfRolls(value: number, tiers: readonly number[], count: number): boolean {
  let sums = new Set([0]);
  for (let i = 0; i < count; i++) sums = new Set([...sums].flatMap((s) => tiers.map((t) => Math.round((s + t) * 1e6) / 1e6)));
  return sums.has(Math.round(value * 1e6) / 1e6);
}

describe("random sub stats", () => {
  it.each([1, 2, 3, 4, 5, 6, 7, 8])("seed %i: four distinct stats, never the main stat, 8 or 9 rolls in all", (seed) => {
    const stats = randomSubStats("critical", 5, 20, seeded(seed));
    expect(stats).toHaveLength(4);
    expect(new Set(stats.map((s) => s.name)).size).toBe(4);
    expect(stats.some((s) => s.name === "critical")).toBe(false);
    const rolls = stats.map((s) => {
      const tiers = rollTiers(s.name, 5);
      const n = [1, 2, 3, 4, 5, 6].find((c) => sumOfRolls(s.value, tiers, c));
      expect(n).toBeDefined();
      return n!;
    });
    expect([8, 9]).toContain(rolls.reduce((a, b) => a + b, 0));
  });

  it("draws both initial counts over many runs", () => {
    const rnd = seeded(99);
    const totals = new Set<number>();
    for (let i = 0; i < 200; i++) {
      const stats = randomSubStats("lifeStatic", 5, 0, rnd);
      totals.add(stats.length);
    }
    expect(totals).toEqual(new Set([3, 4]));
  });
});
