import type { BestSetEntry, ScoredArtifact } from "../engine/api";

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
