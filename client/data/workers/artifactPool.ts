// Which artifacts a search is sent, and in what form: the level range, main stats counted as
// fully levelled, and the pieces other characters wear left out.
import type { ArtifactRecord } from "../artifact/record";
import type { EngineArtifact } from "../engine/api";
import { IMPORT_DIR_ID, type KumiStore } from "../kumi/kumiStore";
import { fullLevelMainValue } from "../transfer/goodFormat";
import type { LevelRange } from "./optimizerFilters";

export interface PoolOptions {
  levelRange: Readonly<LevelRange>;
  /** Unfinished pieces are searched with the main stat they will have at their top level. */
  levelledMain?: boolean;
  /** Wearers whose pieces stay out. */
  leaveOutWorn?: readonly string[];
}

/** The import folder's combinations, by the wearer each was imported for. */
function importedCombinations(kumi: KumiStore): { wearer: string; ids: number[] }[] {
  return (kumi.kumisByDirId.value.get(IMPORT_DIR_ID) ?? []).map((k) => ({
    wearer: k.title,
    ids: (k.artifactIds ?? []).filter((id): id is number => id !== null),
  }));
}

/** Every wearer the collection knows of, from the import folder and the artifacts' own wearer, sorted. */
export function knownWearers(records: readonly ArtifactRecord[], kumi: KumiStore): string[] {
  const names = new Set(importedCombinations(kumi).map((c) => c.wearer));
  for (const a of records) if (a.equip) names.add(a.equip);
  return [...names].sort();
}

/** Ids of the pieces the wearers wear. */
export function wornBy(records: readonly ArtifactRecord[], kumi: KumiStore, wearers: readonly string[]): Set<number> {
  const chosen = new Set(wearers);
  const ids = new Set<number>();
  for (const c of importedCombinations(kumi)) if (chosen.has(c.wearer)) for (const id of c.ids) ids.add(id);
  for (const a of records) if (a.equip !== undefined && chosen.has(a.equip)) ids.add(a.id);
  return ids;
}

export function inLevelRange(a: { level: number }, range: Readonly<LevelRange>): boolean {
  return a.level >= range[0] && a.level <= range[1];
}

/** Whether a piece's main stat is sent above its value when main stats count as fully levelled. */
export function levelledMainDiffers(a: ArtifactRecord): boolean {
  const top = fullLevelMainValue(a.mainTag.name, a.star);
  return top !== undefined && top !== a.mainTag.value;
}

/** The engine record with its main stat at the rarity's top level (unchanged where the game has no value). */
export function withLevelledMain(e: EngineArtifact, a: ArtifactRecord): EngineArtifact {
  const top = fullLevelMainValue(a.mainTag.name, a.star);
  return top === undefined ? e : { ...e, main_stat: [e.main_stat[0], top] };
}
