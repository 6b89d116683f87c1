import { describe, expect, it } from "vitest";
import type { EngineArtifact, ZeloEngine } from "../../data/engine/api";
import type { ArtifactRecord } from "../../data/artifact/record";
import type { PresetEntry } from "../../data/preset/presetItem";
import { recommendArtifacts, RECOMMEND_COUNT } from "../../ui/pages/artifacts/recommend";

function art(id: number, level: number): ArtifactRecord {
  return {
    setName: "gladiatorFinale", position: "flower", mainTag: { name: "lifeStatic", value: 717 },
    normalTags: [], level, star: 5, omit: false, id, contentHash: String(id),
  };
}

function preset(name: string): PresetEntry {
  return { name, version: 3, item: { character: { name }, weapon: { name: "w" }, targetFunction: { name: "t" } } } as unknown as PresetEntry;
}

/** An engine whose ranking scores each artifact by a table per character. */
function engine(scores: Record<string, (id: number) => number>, seen: EngineArtifact[][] = []): ZeloEngine {
  return {
    CommonInterface: {
      get_artifacts_rank_by_character: (c: { name: string }, _w: unknown, _t: unknown, list: EngineArtifact[]) => {
        seen.push(list);
        return list.map((a) => [a.id, scores[c.name]!(a.id)]);
      },
    },
  } as unknown as ZeloEngine;
}

describe("recommendation", () => {
  it("ranks only unlevelled artifacts, sums over presets and bars by the best score", () => {
    const seen: EngineArtifact[][] = [];
    const e = engine({ a: (id) => id, b: (id) => (id === 1 ? 10 : 0) }, seen);
    const rows = recommendArtifacts(e, [preset("a"), preset("b")], [art(1, 0), art(2, 0), art(3, 4)]);
    expect(seen.map((l) => l.map((a) => a.id))).toEqual([[1, 2], [1, 2]]);
    expect(rows.map((r) => [r.artifact.id, r.score, r.ratio])).toEqual([
      [1, 11, 1],
      [2, 2, 2 / 11],
    ]);
  });

  it("keeps the first fifty", () => {
    const list = Array.from({ length: 70 }, (_, i) => art(i + 1, 0));
    const rows = recommendArtifacts(engine({ a: (id) => id }), [preset("a")], list);
    expect(rows.length).toBe(RECOMMEND_COUNT);
    expect(rows[0]!.artifact.id).toBe(70);
    expect(rows[49]!.artifact.id).toBe(21);
  });

  it("a collection without level-0 artifacts gives an empty list without asking the engine", () => {
    const seen: EngineArtifact[][] = [];
    expect(recommendArtifacts(engine({ a: () => 1 }, seen), [preset("a")], [art(1, 20)])).toEqual([]);
    expect(seen).toEqual([]);
  });
});
