import type { ArtifactRecord } from "../../../data/artifact/record";
import { toEngineArtifact } from "../../../data/artifact/engineForm";
import type { OptimizationResult, OptimizeArtifactInterface } from "../../../data/engine/api";
import { uploadComputeResult } from "../../../data/transfer/computeResultUpload";
import { resultIds } from "./planState";

/**
 * Report the best combination of a finished optimisation to the web service, only when one is
 * configured (the desktop build has none). Returns whether a report was handed on.
 */
export function reportBestResult(
  serviceBase: string,
  level20Count: number,
  request: OptimizeArtifactInterface,
  best: OptimizationResult,
  lookup: (id: number) => ArtifactRecord | undefined,
  upload: typeof uploadComputeResult = uploadComputeResult,
): boolean {
  if (serviceBase === "") return false;
  const artifacts = resultIds(best)
    .map(lookup)
    .filter((a): a is ArtifactRecord => a !== undefined)
    .map(toEngineArtifact);
  void upload(
    level20Count,
    { character: request.character, weapon: request.weapon, buffs: request.buffs, target_function: request.target_function },
    artifacts,
  );
  return true;
}
