import type {
  BestSetEntry,
  EngineArtifact,
  OptimizationResult,
  OptimizeArtifactInterface,
  OptimizeTeamInterface2,
  OptimizeTeamResult,
  PotentialFunctionInterface,
  ScoredArtifact,
} from "../engine/api";
import {
  BEST_SET_TIME_LIMIT_MS,
  FAILURE_PREFIX,
  POTENTIAL_TIME_LIMIT_MS,
  singleFailure,
  SINGLE_TIME_LIMIT_MS,
} from "./launchers";
import { computePool, computeWorkers, type EnginePool } from "./pool";
import type { RunProgress } from "./progress";
import type { BestSetArgs } from "./protocol";
import { mergeBestSets, mergeOptimizations, mergeRankings, randomSeed, sliceEvenly } from "./shares";

// The long computations on the page's kept workers, with progress. Each has
// the time limit and failure texts of its one-worker launcher; the answers
// are those one worker gives.

export interface RunOptions {
  signal?: AbortSignal;
  onProgress?: (progress: RunProgress) => void;
  timeLimitMs?: number;
  /** Workers to share the work among (default: computeWorkers()). */
  workers?: number;
  pool?: EnginePool;
}

const poolOf = (o: RunOptions) => o.pool ?? computePool();
const workersOf = (o: RunOptions) => Math.max(1, o.workers ?? computeWorkers());

/**
 * Share i of N on worker i (N = the workers asked for); the shares' answers
 * merged are the answer of the whole search on one worker.
 */
export async function runSingleOptimization(
  optimizeConfig: OptimizeArtifactInterface,
  artifacts: EngineArtifact[],
  options: RunOptions = {},
): Promise<OptimizationResult[]> {
  const count = workersOf(options);
  const jobs = Array.from({ length: count }, (_, index) => ({
    operation: "OptimizeSingleWasm.optimize",
    args: [count === 1 ? optimizeConfig : { ...optimizeConfig, part: { index, count } }],
    collection: { at: 1, artifacts },
  }));
  const answers = await poolOf(options).run(jobs, {
    signal: options.signal,
    onProgress: options.onProgress,
    timeLimitMs: options.timeLimitMs ?? SINGLE_TIME_LIMIT_MS,
    failure: singleFailure,
    meeting: true,
    // A share that ends with little reported still counts as done, its best seen.
    bestOf: (r) => (r as OptimizationResult[])[0]?.value ?? null,
  });
  return count === 1 ? (answers[0] as OptimizationResult[]) : mergeOptimizations(answers as OptimizationResult[][]);
}

/**
 * The members' first searches (the bulk of the work: each keeps its best
 * thousand) side by side on the workers, then the team search over their
 * lists on one worker; its later passes search again the members whose
 * contested artifacts it withholds. The teams are those of the whole team
 * search on one worker. No time limit. Progress: the first half is the
 * members' searches, the second the team search.
 */
export async function runTeamOptimization(
  input: OptimizeTeamInterface2,
  artifacts: EngineArtifact[],
  options: RunOptions = {},
): Promise<OptimizeTeamResult> {
  const pool = poolOf(options);
  const members = input.single_interfaces.length;
  const workers = Math.min(workersOf(options), members);
  const common = { signal: options.signal, timeLimitMs: options.timeLimitMs, failure: (message: string) => new Error(message) };
  if (workers < 2) {
    const [result] = await pool.run(
      [{ operation: "TeamOptimizationWasm.optimize_team2", args: [input], collection: { at: 1, artifacts } }],
      { ...common, onProgress: options.onProgress },
    );
    return result as OptimizeTeamResult;
  }
  const start = performance.now();
  let firstEvaluations = 0;
  const report = (from: number, p: RunProgress, best: number | null) =>
    options.onProgress?.({
      fraction: from + 0.5 * p.fraction,
      evaluations: (from === 0 ? 0 : firstEvaluations) + p.evaluations,
      best,
      elapsedSeconds: (performance.now() - start) / 1000,
    });
  const lists = await pool.run(
    Array.from({ length: members }, (_, member) => ({
      operation: "TeamOptimizationWasm.member_candidates",
      args: [input, member],
      collection: { at: 1, artifacts },
    })),
    {
      ...common,
      workers,
      // A member's best is no team's score: none is shown until the team search has one.
      onProgress: (p) => {
        firstEvaluations = p.evaluations;
        report(0, p, null);
      },
    },
  );
  const [result] = await pool.run(
    [{ operation: "TeamOptimizationWasm.optimize_team_with_candidates", args: [input, lists], collection: { at: 1, artifacts } }],
    { ...common, onProgress: (p) => report(0.5, p, p.best) },
  );
  return result as OptimizeTeamResult;
}

/** The collection in consecutive slices, one per worker; the rankings merged. */
export async function runPotential(
  potentialFunctionInterface: PotentialFunctionInterface,
  artifacts: EngineArtifact[],
  options: RunOptions = {},
): Promise<ScoredArtifact[]> {
  const slices = sliceEvenly(artifacts, workersOf(options));
  const answers = await poolOf(options).run(
    slices.map((slice) => ({
      operation: "PotentialInterface.get_potential",
      args: [potentialFunctionInterface],
      collection: { at: 0, artifacts: slice },
    })),
    {
      signal: options.signal,
      onProgress: options.onProgress,
      timeLimitMs: options.timeLimitMs ?? POTENTIAL_TIME_LIMIT_MS,
      failure: (message) => new Error(FAILURE_PREFIX + message),
    },
  );
  return mergeRankings(answers as ScoredArtifact[][]);
}

/**
 * The estimates shared among the workers, every one drawing from the same
 * seed, so the merged answer is the one a single worker gives for that seed.
 * Worst first, as the engine answers.
 */
export async function runBestSet(args: BestSetArgs, options: RunOptions = {}): Promise<BestSetEntry[]> {
  const count = workersOf(options);
  const seed = args[0].seed ?? randomSeed();
  const jobs = Array.from({ length: count }, (_, index) => ({
    operation: "CalcArtifactBestSet.calc_artifact_best_set",
    args: [{ ...args[0], seed, part: { index, count } }],
  }));
  const answers = await poolOf(options).run(jobs, {
    signal: options.signal,
    onProgress: options.onProgress,
    timeLimitMs: options.timeLimitMs ?? BEST_SET_TIME_LIMIT_MS,
    failure: (message) => new Error(FAILURE_PREFIX + message),
  });
  return mergeBestSets(answers as BestSetEntry[][]);
}
