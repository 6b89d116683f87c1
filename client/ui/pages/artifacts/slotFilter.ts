import { artifactDefect } from "../../../data/artifact/artifactCheck";
import type { ArtifactRecord } from "../../../data/artifact/record";
import { suspiciousSubStats } from "../../../data/artifact/rollSums";

/** Only artifacts this far upgraded are shown while the level filter is on. */
export const LEVEL_FILTER_MIN = 16;

export interface SlotFilter {
  sets: readonly string[];
  mainStats: readonly string[];
  onlyLevel16: boolean;
  /** Only pieces failing the artifact check (the level filter aside: a damaged piece may be of any level). */
  onlyDamaged?: boolean;
  /** Only pieces with a sub-stat value no sum of rolls gives (the level filter aside, as for damaged ones). */
  onlySuspicious?: boolean;
}

/** The shown list of one slot, in store order. */
export function filterArtifacts(list: readonly ArtifactRecord[], f: SlotFilter): ArtifactRecord[] {
  if (f.onlyDamaged) return list.filter((a) => artifactDefect(a) !== null);
  if (f.onlySuspicious) return list.filter((a) => suspiciousSubStats(a).length > 0);
  return list.filter(
    (a) =>
      (f.sets.length === 0 || f.sets.includes(a.setName)) &&
      (f.mainStats.length === 0 || f.mainStats.includes(a.mainTag.name)) &&
      (!f.onlyLevel16 || a.level >= LEVEL_FILTER_MIN),
  );
}
