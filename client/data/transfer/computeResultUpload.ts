import type { BuffInterface, CharacterInterface, EngineArtifact, TargetFunctionInterface, WeaponInterface } from "../engine/api";
import { diag } from "../log";
import { serviceCall } from "./webService";

/** Only collections this large are worth reporting. */
export const UPLOAD_MIN_LEVEL20 = 100;

export interface ComputeResultConfig {
  character: CharacterInterface;
  weapon: WeaponInterface;
  buffs: BuffInterface[];
  target_function: TargetFunctionInterface;
}

/** Report an optimisation's best combination; failures are logged only. */
export async function uploadComputeResult(
  level20Count: number,
  config: ComputeResultConfig,
  resultArtifacts: EngineArtifact[],
): Promise<void> {
  if (level20Count < UPLOAD_MIN_LEVEL20) return;
  try {
    await serviceCall({
      method: "POST",
      path: "compute_result/create",
      body: JSON.stringify({ config, result_artifacts: resultArtifacts }),
      contentType: "application/json",
    });
  } catch (e) {
    diag().error("uploading the compute result failed:", e);
  }
}
