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

/** The text a record's hash is a function of: equal texts, equal hashes (and the cache's key). */
function hashKey(record: Record<string, string | number>): string {
  return JSON.stringify(Object.values(record));
}

function cachedHash(record: Record<string, string | number>): string {
  const key = hashKey(record);
  let hash = cache.get(key);
  if (hash === undefined) {
    if (cache.size >= CACHE_LIMIT) cache.clear();
    hash = objectHash(record);
    cache.set(key, hash);
  }
  return hash;
}

function fullFields(a: HashableArtifact): Record<string, string | number> {
  return {
    name: a.setName,
    position: a.position,
    star: a.star,
    level: a.level,
    mainStatName: a.mainTag.name,
    mainStatValue: fixedHalfUp(a.mainTag.value),
    subStatNames: a.normalTags.map((t) => t.name).join(""),
    subStatValues: a.normalTags.map((t) => fixedHalfUp(t.value)).join(""),
  };
}

function looseFields(a: HashableArtifact): Record<string, string | number> {
  return {
    name: a.setName,
    position: a.position,
    star: a.star,
    mainStatName: a.mainTag.name,
    subStatNames: a.normalTags.map((t) => t.name).join(""),
  };
}

/** Full content hash: set, slot, rarity, level, stats and values to 5 decimals. */
export function fullHash(a: HashableArtifact): string {
  return cachedHash(fullFields(a));
}

/** Loose hash: ignores level and values, so an artifact and its upgraded state share it. */
export function looseHash(a: HashableArtifact): string {
  return cachedHash(looseFields(a));
}

// Comparing contents needs no digest: two records have the same hash exactly
// when these texts are equal, and they cost a thousandth of the hash.

/** Equal for two records exactly when their full hashes are equal. */
export function fullKey(a: HashableArtifact): string {
  return hashKey(fullFields(a));
}

/** Equal for two records exactly when their loose hashes are equal. */
export function looseKey(a: HashableArtifact): string {
  return hashKey(looseFields(a));
}
