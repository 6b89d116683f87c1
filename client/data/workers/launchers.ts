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
import { launch } from "./launch";
import type { BestSetArgs } from "./protocol";

export const SINGLE_TIME_LIMIT_MS = 600_000;
export const POTENTIAL_TIME_LIMIT_MS = 120_000;
export const BEST_SET_TIME_LIMIT_MS = 120_000;
export const SINGLE_FAILURE_TEXT = "计算发生错误";
export const FAILURE_PREFIX = "计算发生错误：";
/** A single search's failure keeps the engine's reason (on one worker or several); the bare text only when there is none. */
export const singleFailure = (message: string) => new Error(message ? FAILURE_PREFIX + message : SINGLE_FAILURE_TEXT);

const anyAnswer = (m: { type: string }) => m.type !== "ready";
const resultAnswer = (m: { type: string }) => m.type === "result";

export function launchSingleOptimization(
  optimizeConfig: OptimizeArtifactInterface,
  artifacts: EngineArtifact[],
  timeLimitMs = SINGLE_TIME_LIMIT_MS,
  signal?: AbortSignal,
): Promise<OptimizationResult[]> {
  return launch("singleOptimize", { optimizeConfig, artifacts }, {
    timeLimitMs,
    signal,
    isAnswer: anyAnswer,
    payload: (m: { data: { results: OptimizationResult[] } }) => m.data.results,
    failure: singleFailure,
  });
}

/** No time limit: the team page waits behind its overlay, which can cancel it. */
export function launchTeamOptimization(
  input: OptimizeTeamInterface2,
  artifacts: EngineArtifact[],
  signal?: AbortSignal,
): Promise<OptimizeTeamResult> {
  return launch("teamOptimize", { input, artifacts }, {
    signal,
    isAnswer: resultAnswer,
    payload: (m: { data: { result: OptimizeTeamResult } }) => m.data.result,
    failure: (message) => new Error(message),
  });
}

export function launchPotential(
  potentialFunctionInterface: PotentialFunctionInterface,
  artifacts: EngineArtifact[],
  timeLimitMs = POTENTIAL_TIME_LIMIT_MS,
  signal?: AbortSignal,
): Promise<ScoredArtifact[]> {
  return launch("potential", { potentialFunctionInterface, artifacts }, {
    timeLimitMs,
    signal,
    isAnswer: anyAnswer,
    payload: (m: { data: { results: ScoredArtifact[] } }) => m.data.results,
    failure: (message) => new Error(FAILURE_PREFIX + message),
  });
}

/** The engine's list comes worst first. */
export function launchBestSet(
  args: BestSetArgs,
  timeLimitMs = BEST_SET_TIME_LIMIT_MS,
  signal?: AbortSignal,
): Promise<BestSetEntry[]> {
  return launch("compute", { dispatch: "best_artifact_set", args }, {
    timeLimitMs,
    signal,
    isAnswer: resultAnswer,
    payload: (m: { result: BestSetEntry[] }) => m.result,
    failure: (message) => new Error(FAILURE_PREFIX + message),
  });
}

/** Best first, each with its value's ratio to the best one (best-set page). */
export function rankBestSets(entries: readonly BestSetEntry[]): (BestSetEntry & { ratio: number })[] {
  const best = [...entries].reverse();
  const top = best[0]?.value ?? 0;
  return best.map((e) => ({ ...e, ratio: top === 0 ? 0 : e.value / top }));
}
