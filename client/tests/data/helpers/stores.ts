import { createArtifactStore } from "../../../data/artifact/artifactStore";
import type { ArtifactInput } from "../../../data/artifact/record";
import { createKumiStore } from "../../../data/kumi/kumiStore";

/**
 * A fresh artifact store and its saved-combination store, linked as the data
 * layer links them, holding `initial` (flagged as each entry says).
 */
export function stores(initial: readonly ArtifactInput[] = []) {
  const artifacts = createArtifactStore();
  const kumi = createKumiStore((id) => artifacts.getArtifact(id)?.position);
  kumi.init(null);
  for (const a of initial) artifacts.addArtifact(a, a.omit === true);
  return { artifacts, kumi };
}
