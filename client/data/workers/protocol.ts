import type {
  BestSetEntry,
  CalcArtifactBestSetInterface,
  EngineArtifact,
  OptimizationResult,
  OptimizeArtifactInterface,
  OptimizeTeamInterface2,
  OptimizeTeamResult,
  PotentialFunctionInterface,
  ScoredArtifact,
} from "../engine/api";

export type WorkerKind = "singleOptimize" | "teamOptimize" | "potential" | "compute";

export interface SingleOptimizeRequest {
  optimizeConfig: OptimizeArtifactInterface;
  artifacts: EngineArtifact[];
}
export interface TeamOptimizeRequest {
  input: OptimizeTeamInterface2;
  artifacts: EngineArtifact[];
}
export interface PotentialRequest {
  potentialFunctionInterface: PotentialFunctionInterface;
  artifacts: EngineArtifact[];
}
export interface ComputeRequest {
  dispatch: string;
  args: unknown[];
}

export interface RequestOf {
  singleOptimize: SingleOptimizeRequest;
  teamOptimize: TeamOptimizeRequest;
  potential: PotentialRequest;
  compute: ComputeRequest;
}

export type ReadyMessage = { type: "ready" };
/**
 * An engine failure inside the worker. It carries the engine's message as it
 * stands; the launcher treats it as the worker's error event.
 */
export type ErrorMessage = { type: "error"; message: string };

export interface AnswerOf {
  singleOptimize: { type: "results"; data: { results: OptimizationResult[] } };
  teamOptimize: { type: "result"; data: { result: OptimizeTeamResult } };
  potential: { type: "results"; data: { results: ScoredArtifact[] } };
  compute: { type: "result"; result: unknown };
}

export type WorkerMessage = ReadyMessage | ErrorMessage | AnswerOf[WorkerKind];

export type BestSetArgs = [CalcArtifactBestSetInterface];
export type { BestSetEntry };

export function isMessage(v: unknown): v is { type: string } {
  return typeof v === "object" && v !== null && typeof (v as { type?: unknown }).type === "string";
}
