import type { EngineArtifact } from "../engine/api";
import type { ArtifactRecord } from "./record";
import { setToEngine } from "./setNames";
import { slotToEngine } from "./slots";
import { statToEngine } from "./stats";

/** The engine's artifact record for an interface record. */
export function toEngineArtifact(a: ArtifactRecord): EngineArtifact {
  return {
    set_name: setToEngine(a.setName),
    slot: slotToEngine(a.position),
    level: a.level,
    star: a.star,
    main_stat: [statToEngine(a.mainTag.name), a.mainTag.value],
    sub_stats: a.normalTags.map((t) => [statToEngine(t.name), t.value]),
    id: a.id,
  };
}
