import { createArtifactStore } from "../../../data/artifact/artifactStore";
import { createKumiStore } from "../../../data/kumi/kumiStore";

/** A fresh artifact store and its saved-combination store, linked as the data layer links them. */
export function stores() {
  const artifacts = createArtifactStore();
  const kumi = createKumiStore((id) => artifacts.getArtifact(id)?.position);
  kumi.init(null);
  return { artifacts, kumi };
}
