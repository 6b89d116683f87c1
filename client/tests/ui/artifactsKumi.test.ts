import { describe, expect, it } from "vitest";
import type { ArtifactRecord } from "../../data/artifact/record";
import type { KumiItem } from "../../data/kumi/kumiStore";
import { groupBoxes, searchGroups } from "../../ui/pages/artifacts-kumi/kumiView";

function art(id: number, position: ArtifactRecord["position"]): ArtifactRecord {
  return { setName: "gladiatorFinale", position, mainTag: { name: "lifeStatic", value: 717 }, normalTags: [], level: 20, star: 5, omit: false, id, contentHash: String(id) };
}

const group = (id: number, title: string): KumiItem => ({ id, title, dir: false, artifactIds: null });

describe("artifact groups", () => {
  it("puts each existing artifact into its own slot's box; a later id of the same slot wins", () => {
    const store = new Map([art(1, "head"), art(2, "flower"), art(3, "head"), art(4, "cup")].map((a) => [a.id, a]));
    // Batch order, as the import stores them, with a deleted artifact (9) and an empty place.
    const boxes = groupBoxes([1, 9, 2, null, 3, 4], (id) => store.get(id));
    expect(boxes.map((a) => a?.id ?? null)).toEqual([2, null, null, 4, 3]);
    expect(groupBoxes(null, (id) => store.get(id))).toEqual([null, null, null, null, null]);
  });

  it("searches group titles fuzzily, keeps their order, and shows all again for an empty search", () => {
    const groups = [group(1, "Hu Tao vaporize"), group(2, "Raiden national"), group(3, "Hutao melt")];
    expect(searchGroups(groups, "hu tao").map((g) => g.id)).toEqual([1, 3]);
    expect(searchGroups(groups, "zzzzqqq")).toEqual([]);
    expect(searchGroups(groups, "  ").map((g) => g.id)).toEqual([1, 2, 3]);
  });
});
