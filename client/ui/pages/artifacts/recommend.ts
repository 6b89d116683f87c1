import type { ArtifactRecord } from "../../../data/artifact/record";
import { toEngineArtifact } from "../../../data/artifact/engineForm";
import type { WasmInput, ZeloEngine } from "../../../data/engine/api";
import type { PresetEntry } from "../../../data/preset/presetItem";
import { activeBuffs } from "../../../data/workers/requests";

export const RECOMMEND_COUNT = 50;

export interface Recommendation {
  artifact: ArtifactRecord;
  /** The summed gains, as shares of each preset's objective. */
  score: number;
  /** Score divided by the highest score. */
  ratio: number;
}

export interface RecommendAnswer {
  rows: Recommendation[];
  /** Presets the engine could not value (their objective is 0 without artifacts, say), with its failure. */
  skipped: { name: string; error: unknown }[];
}

/** A preset's set-up with nothing worn, as the engine values candidates on it. */
export function presetSetUp(p: PresetEntry): WasmInput {
  const item = p.item;
  const useDsl = item.useDSL === true;
  return {
    character: item.character,
    weapon: item.weapon,
    buffs: activeBuffs(item.buffs),
    artifacts: [],
    tf: { ...item.targetFunction, use_dsl: useDsl, dsl_source: useDsl ? (item.dslSource ?? "") : "" },
    artifacts_config: item.artifactEffectMode === "custom" ? (item.artifactConfig ?? null) : null,
  };
}

/**
 * Unlevelled artifacts ranked by the gain of every preset's objective from wearing each on the
 * preset's set-up (computed by the engine); gains summed over the presets, best first, the
 * first fifty.
 */
export function recommendArtifacts(
  engine: ZeloEngine,
  presets: readonly PresetEntry[],
  artifacts: readonly ArtifactRecord[],
): RecommendAnswer {
  const fresh = artifacts.filter((a) => a.level === 0);
  if (fresh.length === 0) return { rows: [], skipped: [] };
  const engineForm = fresh.map(toEngineArtifact);
  const byId = new Map(fresh.map((a) => [a.id, a]));
  const sums = new Map<number, number>();
  const skipped: RecommendAnswer["skipped"] = [];
  for (const p of presets) {
    let gains;
    try {
      gains = engine.CommonInterface.get_artifacts_gain(presetSetUp(p), engineForm);
    } catch (e) {
      skipped.push({ name: p.name, error: e });
      continue;
    }
    for (const [id, gain] of gains) {
      if (byId.has(id) && Number.isFinite(gain)) sums.set(id, (sums.get(id) ?? 0) + gain);
    }
  }
  const rows = [...sums]
    .map(([id, score]) => ({ artifact: byId.get(id)!, score }))
    .sort((a, b) => b.score - a.score)
    .slice(0, RECOMMEND_COUNT);
  const best = rows[0]?.score ?? 0;
  return { rows: rows.map((r) => ({ ...r, ratio: best > 0 ? r.score / best : 0 })), skipped };
}
