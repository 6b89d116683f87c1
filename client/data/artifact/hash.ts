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
// It is slow (a quarter millisecond a record), and an import of thousands of
// artifacts hashes the same contents again and again, so results are kept.
const CACHE_LIMIT = 50_000;
const cache = new Map<string, string>();

function cachedHash(record: Record<string, string | number>): string {
  const key = JSON.stringify(Object.values(record));
  let hash = cache.get(key);
  if (hash === undefined) {
    if (cache.size >= CACHE_LIMIT) cache.clear();
    hash = objectHash(record);
    cache.set(key, hash);
  }
  return hash;
}

/** Full content hash: set, slot, rarity, level, stats and values to 5 decimals. */
export function fullHash(a: HashableArtifact): string {
  return cachedHash({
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
  return cachedHash({
    name: a.setName,
    position: a.position,
    star: a.star,
    mainStatName: a.mainTag.name,
    subStatNames: a.normalTags.map((t) => t.name).join(""),
  });
}
