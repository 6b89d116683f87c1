import { describe, expect, it } from "vitest";
import { computed } from "vue";
import { createArtifactStore, type ArtifactStore } from "../../../data/artifact/artifactStore";
import { fullHash } from "../../../data/artifact/hash";
import { newId } from "../../../data/artifact/identity";
import type { ArtifactRecord } from "../../../data/artifact/record";
import { plainCopy } from "../../../data/plainCopy";
import { artifact, collection } from "../helpers/artifacts";

/** What a page derives from the slot lists: each record's slot, level and flag. */
function view(s: ArtifactStore) {
  return computed(() =>
    Object.entries(s.artifactsByPosition.value).flatMap(([slot, list]) => list.map((a) => `${slot} ${a.id} ${a.level} ${a.omit}`)).sort(),
  );
}

/** The same, read from the records themselves. */
const truth = (s: ArtifactStore) => s.allRecords().map((a) => `${a.position} ${a.id} ${a.level} ${a.omit}`).sort();

const first = (s: ArtifactStore) => s.allRecords()[0]!.id;

describe("the store's slot lists", () => {
  it.each<[string, (s: ArtifactStore) => void]>([
    ["add", (s) => s.addArtifact(artifact({ position: "head", mainTag: { name: "critical", value: 0.311 } }))],
    ["add many", (s) => s.addMany([{ ...(plainCopy(artifact({ level: 4 })) as ArtifactRecord), id: 7, omit: false }])],
    [
      "add checked",
      (s) => {
        const r = { ...(plainCopy(artifact({ level: 8 })) as ArtifactRecord), id: newId(), omit: false };
        r.contentHash = fullHash(r);
        s.addChecked([r]);
      },
    ],
    ["update a level", (s) => s.updateArtifact(first(s), { level: 20 })],
    ["move to another slot", (s) => s.updateArtifact(first(s), { position: "sand", mainTag: { name: "attackPercentage", value: 0.466 } })],
    ["remove", (s) => s.removeArtifact(first(s))],
    ["toggle", (s) => s.toggleArtifact(first(s))],
    ["lock then unlock all", (s) => (s.lockArtifact(first(s)), s.unlockAll())],
    ["load another content", (s) => s.init({ feather: collection(3, 2).filter((a) => a.position === "feather") })],
    ["delete all", (s) => s.deleteAll()],
  ])("follow a change: %s", (_what, change) => {
    const s = createArtifactStore();
    s.init({ flower: collection(40, 1).filter((a) => a.position === "flower").map((a) => ({ ...a, omit: false })) });
    const v = view(s);
    expect(v.value).toEqual(truth(s));
    change(s);
    expect(v.value).toEqual(truth(s));
  });

  it("hand out the records' reactive forms, so that what reads one record follows it", () => {
    const s = createArtifactStore();
    const id = s.addArtifact(artifact({ level: 16 }));
    const record = s.artifactsByPosition.value.flower[0]!;
    const flag = computed(() => record.omit);
    expect(flag.value).toBe(false);
    s.toggleArtifact(id);
    expect(flag.value).toBe(true);
    expect(s.artifacts20Count.value).toBe(0);
    s.updateArtifact(id, { level: 20 });
    expect(s.artifacts20Count.value).toBe(1);
  });
});
