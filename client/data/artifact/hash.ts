import objectHash from "object-hash";
import { fixedHalfUp } from "./decimals";
import type { StatValue } from "./record";

/** The fields the hashes read. */
export interface HashableArtifact {
  setName: string;
  position: string;
  star: number;
  level: number;
  mainTag: StatValue;
  normalTags: StatValue[];
}

// object-hash's default (SHA-1 over its sorted, type-tagged serialisation, hex)
// is what earlier versions stored; only that library reproduces it exactly.

/** Full content hash: set, slot, rarity, level, stats and values to 5 decimals. */
export function fullHash(a: HashableArtifact): string {
  return objectHash({
    name: a.setName,
    position: a.position,
    star: a.star,
    level: a.level,
    mainStatName: a.mainTag.name,
    mainStatValue: fixedHalfUp(a.mainTag.value),
    subStatNames: a.normalTags.map((t) => t.name).join(""),
    subStatValues: a.normalTags.map((t) => fixedHalfUp(t.value)).join(""),
  });
}

/** Loose hash: ignores level and values, so an artifact and its upgraded state share it. */
export function looseHash(a: HashableArtifact): string {
  return objectHash({
    name: a.setName,
    position: a.position,
    star: a.star,
    mainStatName: a.mainTag.name,
    subStatNames: a.normalTags.map((t) => t.name).join(""),
  });
}
