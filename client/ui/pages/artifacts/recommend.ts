import type { ArtifactRecord } from "../../../data/artifact/record";
import { toEngineArtifact } from "../../../data/artifact/engineForm";
import type { ZeloEngine } from "../../../data/engine/api";
import type { PresetEntry } from "../../../data/preset/presetItem";

export const RECOMMEND_COUNT = 50;

export interface Recommendation {
  artifact: ArtifactRecord;
  score: number;
  /** Score divided by the highest score. */
  ratio: number;
}

/**
 * Unlevelled artifacts ranked for every preset's character, weapon and target
 * function; scores summed over the presets, best first, the first fifty.
 */
export function recommendArtifacts(
  engine: ZeloEngine,
  presets: readonly PresetEntry[],
  artifacts: readonly ArtifactRecord[],
): Recommendation[] {
  const fresh = artifacts.filter((a) => a.level === 0);
  if (fresh.length === 0) return [];
  const engineForm = fresh.map(toEngineArtifact);
  const byId = new Map(fresh.map((a) => [a.id, a]));
  const sums = new Map<number, number>();
  for (const p of presets) {
    const { character, weapon, targetFunction } = p.item;
    const ranked = engine.CommonInterface.get_artifacts_rank_by_character(character, weapon, targetFunction, engineForm);
    for (const [id, score] of ranked) {
      if (byId.has(id) && Number.isFinite(score)) sums.set(id, (sums.get(id) ?? 0) + score);
    }
  }
  const rows = [...sums]
    .map(([id, score]) => ({ artifact: byId.get(id)!, score }))
    .sort((a, b) => b.score - a.score)
    .slice(0, RECOMMEND_COUNT);
  const best = rows[0]?.score ?? 0;
  return rows.map((r) => ({ ...r, ratio: best > 0 ? r.score / best : 0 }));
}
