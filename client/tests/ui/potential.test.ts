import { describe, expect, it } from "vitest";
import type { ArtifactRecord } from "../../data/artifact/record";
import { defaultParams, pageOf, POTENTIAL_FUNCTIONS, potentialRows, type PotentialFilter } from "../../ui/pages/potential/potential";

function art(id: number, position: ArtifactRecord["position"], setName: string, main: string, level: number): ArtifactRecord {
  return { setName, position, mainTag: { name: main, value: 1 }, normalTags: [], level, star: 5, omit: id % 2 === 0, id, contentHash: String(id) };
}

const STORE = new Map(
  [
    art(1, "flower", "gladiatorFinale", "lifeStatic", 20),
    art(2, "sand", "crimsonWitch", "attackPercentage", 0),
    art(3, "head", "gladiatorFinale", "critical", 12),
    art(4, "sand", "gladiatorFinale", "recharge", 0),
  ].map((a) => [a.id, a]),
);
const ANSWER: [number, number][] = [
  [3, 8],
  [77, 6], // no longer stored
  [2, 4],
  [4, 2],
  [1, 1],
];
const ALL: PotentialFilter = { slots: [], sets: [], mainStats: [], minLevel: 0, maxLevel: 20 };

describe("potential list", () => {
  it("has the Artifact Eff defaults, flags as bool and weights as 0..1 floats", () => {
    const fn = POTENTIAL_FUNCTIONS[0]!;
    const p = defaultParams(fn);
    expect(Object.keys(p)).toHaveLength(20);
    expect(Object.entries(p).filter(([, v]) => v === true).map(([k]) => k)).toEqual(["atk_p_use", "critical_use", "critical_damage_use"]);
    expect(Object.entries(p).filter(([, v]) => v === 1).map(([k]) => k)).toEqual(["atk_p_weight", "critical_weight", "critical_damage_weight"]);
    for (const d of fn.config) {
      expect(d.type).toBe(d.name.endsWith("_use") ? "bool" : "float");
      if (d.type === "float") expect([d.min, d.max]).toEqual([0, 1]);
    }
  });

  it.each<[string, Partial<PotentialFilter>, number[]]>([
    ["no filter: every stored artifact, excluded ones too", {}, [3, 2, 4, 1]],
    ["slot", { slots: ["sand"] }, [2, 4]],
    ["set", { sets: ["gladiatorFinale"] }, [3, 4, 1]],
    ["main stat", { mainStats: ["critical", "lifeStatic"] }, [3, 1]],
    ["upper level 0: only level 0", { maxLevel: 0 }, [2, 4]],
    ["lower level", { minLevel: 12 }, [3, 1]],
    ["every filter at once", { slots: ["sand"], sets: ["gladiatorFinale"], maxLevel: 0 }, [4]],
  ])("filters by %s", (_, f, ids) => {
    expect(potentialRows(ANSWER, (id) => STORE.get(id), { ...ALL, ...f }).map((r) => r.artifact.id)).toEqual(ids);
  });

  it("measures each bar against the answer's first score, even when that one is filtered out", () => {
    const rows = potentialRows(ANSWER, (id) => STORE.get(id), { ...ALL, slots: ["sand"] });
    expect(rows.map((r) => [r.score, r.ratio])).toEqual([
      [4, 0.5],
      [2, 0.25],
    ]);
  });

  it("pages twenty at a time", () => {
    const list = Array.from({ length: 45 }, (_, i) => i);
    expect(pageOf(list, 1)).toEqual(list.slice(0, 20));
    expect(pageOf(list, 3)).toEqual([40, 41, 42, 43, 44]);
  });
});
