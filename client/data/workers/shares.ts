import type { BestSetEntry, OptimizationResult, ScoredArtifact } from "../engine/api";

/** At most this many workers, whatever the machine says. */
export const MAX_WORKERS = 8;

/** The number of compute workers: the setting when it is positive, else the machine's cores; 1 to MAX_WORKERS. */
export function workerCount(setting: number, hardwareConcurrency: number | undefined): number {
  const wanted = setting > 0 ? setting : (hardwareConcurrency ?? 1);
  return Math.min(Math.max(Math.floor(wanted) || 1, 1), MAX_WORKERS);
}

/** `items` in `count` contiguous slices whose sizes differ by one at most (none empty unless `items` is). */
export function sliceEvenly<T>(items: readonly T[], count: number): T[][] {
  const n = Math.max(1, Math.min(Math.floor(count), items.length));
  const out: T[][] = [];
  for (let i = 0; i < n; i++) out.push(items.slice(Math.floor((items.length * i) / n), Math.floor((items.length * (i + 1)) / n)));
  return out;
}

/**
 * The rankings of consecutive slices as one ranking: best first, a tie to the
 * earlier slice and then to the slice's own order, which is the input order
 * the whole ranking keeps for ties.
 */
export function mergeRankings(shares: readonly (readonly ScoredArtifact[])[]): ScoredArtifact[] {
  const all = shares.flatMap((share, s) => share.map((entry, rank) => ({ entry, s, rank })));
  all.sort((a, b) => b.entry[1] - a.entry[1] || a.s - b.s || a.rank - b.rank);
  return all.map((x) => x.entry);
}

/** The single search answers this many combinations. */
export const SINGLE_RESULT_COUNT = 100;

const SLOTS = ["flower", "feather", "sand", "goblet", "head"] as const;

/** Flower to head; an empty slot ranks after every artifact, as in the engine (not as an id of 0). */
function idTuple(r: OptimizationResult): number[] {
  return SLOTS.map((s) => r[s] ?? Infinity);
}

function compareTuples(a: readonly number[], b: readonly number[]): number {
  for (let i = 0; i < a.length; i++) if (a[i] !== b[i]) return a[i]! < b[i]! ? -1 : 1;
  return 0;
}

/**
 * The answers of the shares of one search as the whole search's answer: the
 * best `keep`, ranked as the engine ranks them (higher value first, equal
 * values by their id tuples, smaller first), each combination once, and the
 * ratios taken again to the best of all shares.
 */
export function mergeOptimizations(shares: readonly (readonly OptimizationResult[])[], keep = SINGLE_RESULT_COUNT): OptimizationResult[] {
  const seen = new Set<string>();
  const all: { entry: OptimizationResult; key: number[] }[] = [];
  for (const share of shares)
    for (const entry of share) {
      const key = idTuple(entry);
      const text = key.join(",");
      if (seen.has(text)) continue;
      seen.add(text);
      all.push({ entry, key });
    }
  all.sort((a, b) => b.entry.value - a.entry.value || compareTuples(a.key, b.key));
  const kept = all.slice(0, keep).map((x) => x.entry);
  const best = kept[0]?.value ?? 0;
  // The best (and its equals) is exactly 1, even when it is 0.
  return kept.map((e) => ({ ...e, ratio: e.value === best ? 1 : e.value / best }));
}

/** The engine keeps this many best-set entries. */
export const BEST_SET_KEEP = 100;

/**
 * The best-set answers of consecutive shares of the estimates as the whole's
 * answer: the best `keep`, a tie to the earlier share (its estimates come
 * first), in the engine's order (worst first).
 */
export function mergeBestSets(shares: readonly (readonly BestSetEntry[])[], keep = BEST_SET_KEEP): BestSetEntry[] {
  // Each share comes worst first: its best-first rank is counted from the end.
  const all = shares.flatMap((share, s) => share.map((entry, i) => ({ entry, s, rank: share.length - 1 - i })));
  all.sort((a, b) => b.entry.value - a.entry.value || a.s - b.s || a.rank - b.rank);
  return all.slice(0, keep).reverse().map((x) => x.entry);
}

/** A seed for one run's simulations, shared by its workers: an integer below 2^53. */
export function randomSeed(): number {
  const words = crypto.getRandomValues(new Uint32Array(2));
  return (words[0]! & 0x1fffff) * 0x100000000 + words[1]!;
}
