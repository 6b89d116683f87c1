import { describe, expect, it } from "vitest";
import type { BestSetEntry, OptimizationResult, ScoredArtifact } from "../../../data/engine/api";
import { ShareProgress } from "../../../data/workers/progress";
import { mergeBestSets, mergeOptimizations, mergeRankings, randomSeed, sliceEvenly, workerCount } from "../../../data/workers/shares";

/** A small deterministic generator, so failures repeat. */
function numbers(seed: number) {
  let s = seed >>> 0;
  return () => {
    s = (Math.imul(s, 1664525) + 1013904223) >>> 0;
    return s / 2 ** 32;
  };
}

describe("worker count", () => {
  it.each([
    [0, 4, 4],
    [0, 16, 8],
    [0, undefined, 1],
    [0, 0, 1],
    [3, 16, 3],
    [12, 2, 8],
    [-1, 2, 2],
    [2.7, 1, 2],
  ])("setting %s with %s cores: %s workers", (setting, cores, expected) => {
    expect(workerCount(setting, cores)).toBe(expected);
  });
});

describe("slices", () => {
  it.each([
    [10, 3],
    [10, 4],
    [3, 8],
    [1, 2],
    [0, 4],
    [17, 1],
  ])("%s items in %s slices keep every item once, in order, sizes within one", (n, count) => {
    const items = Array.from({ length: n }, (_, i) => i);
    const slices = sliceEvenly(items, count);
    expect(slices.flat()).toEqual(items);
    expect(slices.length).toBe(Math.max(1, Math.min(count, n)));
    const sizes = slices.map((s) => s.length);
    expect(Math.max(...sizes) - Math.min(...sizes)).toBeLessThanOrEqual(1);
    if (n > 0) expect(sizes.every((s) => s > 0)).toBe(true);
  });
});

// What the engine answers for a list (or a slice of it): the potential's
// ranking keeps input order among ties; the best set keeps the best `keep`,
// a tie to the earlier estimate, worst first.
const rank = (items: ScoredArtifact[]) => [...items].sort((a, b) => b[1] - a[1]);
function bestSetAnswer(entries: BestSetEntry[], keep: number): BestSetEntry[] {
  const order = entries.map((e, i) => ({ e, i }));
  order.sort((a, b) => b.e.value - a.e.value || a.i - b.i);
  return order.slice(0, keep).reverse().map((x) => x.e);
}

describe("merging the shares' answers gives the whole's", () => {
  it.each([1, 2, 3, 5, 8])("potential ranking in %s slices", (count) => {
    const next = numbers(count);
    // Values from a few levels: many ties, which must keep input order.
    const items: ScoredArtifact[] = Array.from({ length: 53 }, (_, i) => [i + 100, Math.floor(next() * 6) / 2]);
    expect(mergeRankings(sliceEvenly(items, count).map(rank))).toEqual(rank(items));
  });

  it.each([
    [1, 100],
    [2, 100],
    [3, 10],
    [7, 25],
  ])("best set in %s shares, keeping %s", (count, keep) => {
    const next = numbers(count * 31 + keep);
    const entries: BestSetEntry[] = Array.from({ length: 240 }, (_, i) => ({
      set_type: { Set4: `Set${i}` },
      stats: ["ATKPercentage", "PyroBonus", "CriticalRate"],
      value: Math.floor(next() * 40),
    })) as never;
    const whole = bestSetAnswer(entries, keep);
    expect(mergeBestSets(sliceEvenly(entries, count).map((s) => bestSetAnswer(s, keep)), keep)).toEqual(whole);
  });

  // Combinations as [flower, feather, sand, goblet, head] ids (null: empty
  // slot) and a value; each share's answer ranked best first, ratios to that
  // share's own best, as a share's engine call answers.
  const combo = (ids: (number | null)[], value: number, ratio = 0): OptimizationResult => ({
    flower: ids[0] ?? null, feather: ids[1] ?? null, sand: ids[2] ?? null, goblet: ids[3] ?? null, head: ids[4] ?? null, value, ratio,
  }) as never;

  it.each([
    {
      what: "equal values rank by id tuple, an empty slot after every id, across shares",
      shares: [
        [combo([1, 2, 3, 4, 9], 8, 1), combo([1, 2, 3, 4, null], 5, 0.625)],
        [combo([1, 2, 3, 4, 10], 8, 1), combo([1, 2, 3, 4, 5], 5, 0.625), combo([0, 9, 9, 9, 9], 4, 0.5)],
      ],
      keep: 100,
      expected: [combo([1, 2, 3, 4, 9], 8, 1), combo([1, 2, 3, 4, 10], 8, 1), combo([1, 2, 3, 4, 5], 5, 0.625), combo([1, 2, 3, 4, null], 5, 0.625), combo([0, 9, 9, 9, 9], 4, 0.5)],
    },
    {
      what: "the ratios are taken again to the best of every share, the best's equals exactly 1",
      shares: [[combo([7, 1, 1, 1, 1], 8, 1)], [combo([3, 1, 1, 1, 1], 4, 1), combo([2, 1, 1, 1, 1], 4, 1), combo([4, 1, 1, 1, 1], 3, 0.75)]],
      keep: 3,
      expected: [combo([7, 1, 1, 1, 1], 8, 1), combo([2, 1, 1, 1, 1], 4, 0.5), combo([3, 1, 1, 1, 1], 4, 0.5)],
    },
    {
      what: "a combination two shares both answer is kept once; a best of 0 still has ratio 1",
      shares: [[combo([1, 1, 1, 1, 1], 0, 1)], [combo([1, 1, 1, 1, 1], 0, 1), combo([1, 1, 1, 1, 2], 0, 1)]],
      keep: 100,
      expected: [combo([1, 1, 1, 1, 1], 0, 1), combo([1, 1, 1, 1, 2], 0, 1)],
    },
    { what: "no share found anything", shares: [[], []], keep: 100, expected: [] },
  ])("single search: $what", ({ shares, keep, expected }) => {
    expect(mergeOptimizations(shares, keep)).toEqual(expected);
  });

  it("draws seeds that are whole numbers below 2^53", () => {
    const seeds = Array.from({ length: 50 }, randomSeed);
    for (const s of seeds) expect(Number.isSafeInteger(s) && s >= 0).toBe(true);
    expect(new Set(seeds).size).toBeGreaterThan(45);
  });
});

describe("share progress", () => {
  it("never goes back, and reaches 1 once every share has finished", () => {
    let clock = 0;
    const p = new ShareProgress(2, () => clock);
    const seen: number[] = [];
    const report = (share: number, done: number, planned: number, evaluations = 0, best: number | null = null) => {
      clock += 250;
      seen.push(p.update(share, { done, planned, evaluations, best, elapsedSeconds: 0 }).fraction);
    };
    report(0, 1, 4, 10, 3);
    report(0, 4, 4, 40, 5); // share 0 done, share 1 unheard of
    report(1, 0, 100); // share 1 plans a lot: the whole must not fall
    report(1, 50, 100, 500, 4);
    report(1, 99, 100, 990);
    report(1, 100, 100, 1000, 6);
    expect(seen).toEqual([...seen].sort((a, b) => a - b));
    expect(seen.filter((f) => f === 1)).toHaveLength(1);
    expect(seen.at(-1)).toBe(1);
    expect(seen.at(-2)).toBeLessThan(1);
    const last = p.snapshot();
    expect(last.evaluations).toBe(1040);
    expect(last.best).toBe(6);
    expect(last.elapsedSeconds).toBe(1.5);
  });

  it("counts an answered share as finished, once, and takes the best of its answer", () => {
    const p = new ShareProgress(3, () => 0);
    // Shares 0 and 2 report nothing on their way; share 1 reports its end itself.
    expect(p.finish(2, 7)).toMatchObject({ fraction: 1 / 3, best: 7 });
    expect(p.update(1, { done: 5, planned: 5, evaluations: 9, best: 8, elapsedSeconds: 0 })).toMatchObject({ fraction: 2 / 3, best: 8 });
    expect(p.finish(1, 8)).toBeNull();
    expect(p.finish(2, 9)).toBeNull();
    expect(p.finish(0, null)).toMatchObject({ fraction: 1, best: 9, evaluations: 9 });
    expect(p.finish(0, 10)).toBeNull();
    expect(p.finish(5, 10)).toBeNull();
  });
});
