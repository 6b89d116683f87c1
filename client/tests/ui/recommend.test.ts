import { describe, expect, it } from "vitest";
import type { EngineArtifact, WasmInput, ZeloEngine } from "../../data/engine/api";
import type { ArtifactRecord } from "../../data/artifact/record";
import type { PresetEntry } from "../../data/preset/presetItem";
import { presetSetUp, recommendArtifacts, RECOMMEND_COUNT } from "../../ui/pages/artifacts/recommend";

function art(id: number, level: number): ArtifactRecord {
  return {
    setName: "gladiatorFinale", position: "flower", mainTag: { name: "lifeStatic", value: 717 },
    normalTags: [], level, star: 5, omit: false, id, contentHash: String(id),
  };
}

function preset(name: string, over: Record<string, unknown> = {}): PresetEntry {
  return {
    name, version: 3,
    item: { character: { name }, weapon: { name: "w" }, targetFunction: { name: "t", params: "NoConfig" }, buffs: [{ name: "b", config: "NoConfig", lock: false }, { name: "off", config: "NoConfig", lock: true }], ...over },
  } as unknown as PresetEntry;
}

/** An engine whose gains score each artifact by a table per character; a character without a table fails. */
function engine(scores: Record<string, (id: number) => number>, seen: { input: WasmInput; list: EngineArtifact[] }[] = []): ZeloEngine {
  return {
    CommonInterface: {
      get_artifacts_gain: (input: WasmInput, list: EngineArtifact[]) => {
        seen.push({ input, list });
        const score = scores[input.character.name];
        if (!score) throw new Error("the objective is 0 for this set-up without the candidates");
        return list.map((a) => [a.id, score(a.id)]);
      },
    },
  } as unknown as ZeloEngine;
}

describe("recommendation", () => {
  it("values only unlevelled artifacts on each preset's bare set-up, sums the gains and bars by the best", () => {
    const seen: { input: WasmInput; list: EngineArtifact[] }[] = [];
    const e = engine({ a: (id) => id / 100, b: (id) => (id === 1 ? 0.1 : 0) }, seen);
    const { rows, skipped } = recommendArtifacts(e, [preset("a"), preset("b")], [art(1, 0), art(2, 0), art(3, 4)]);
    expect(seen.map((s) => s.list.map((a) => a.id))).toEqual([[1, 2], [1, 2]]);
    expect(seen[0]!.input.artifacts).toEqual([]);
    expect(seen[0]!.input.buffs.map((b) => b.name)).toEqual(["b"]);
    expect(rows.map((r) => [r.artifact.id, r.score, r.ratio])).toEqual([
      [1, 0.11, 1],
      [2, 0.02, 0.02 / 0.11],
    ]);
    expect(skipped).toEqual([]);
  });

  it("leaves out, and names, a preset the engine cannot value, and ranks by the others", () => {
    const { rows, skipped } = recommendArtifacts(engine({ a: (id) => id }), [preset("a"), preset("zero")], [art(1, 0), art(2, 0)]);
    expect(rows.map((r) => r.artifact.id)).toEqual([2, 1]);
    expect(skipped.map((s) => s.name)).toEqual(["zero"]);
  });

  it("keeps the first fifty", () => {
    const list = Array.from({ length: 70 }, (_, i) => art(i + 1, 0));
    const { rows } = recommendArtifacts(engine({ a: (id) => id }), [preset("a")], list);
    expect(rows.length).toBe(RECOMMEND_COUNT);
    expect(rows[0]!.artifact.id).toBe(70);
    expect(rows[49]!.artifact.id).toBe(21);
  });

  it("a collection without level-0 artifacts gives an empty list without asking the engine", () => {
    const seen: { input: WasmInput; list: EngineArtifact[] }[] = [];
    expect(recommendArtifacts(engine({ a: () => 1 }, seen), [preset("a")], [art(1, 20)]).rows).toEqual([]);
    expect(seen).toEqual([]);
  });

  it("sends a formula preset's formula and a custom preset's set effects", () => {
    const input = presetSetUp(preset("a", { useDSL: true, dslSource: "atk", artifactEffectMode: "custom", artifactConfig: { config_x: { on: true } } }));
    expect(input.tf).toMatchObject({ use_dsl: true, dsl_source: "atk" });
    expect(input.artifacts_config).toEqual({ config_x: { on: true } });
    expect(presetSetUp(preset("a")).artifacts_config).toBeNull();
  });
});
