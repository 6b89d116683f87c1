import { beforeEach, describe, expect, it } from "vitest";
import { emptyBySlot } from "../../../data/artifact/artifactStore";
import { setIdRandom } from "../../../data/artifact/identity";
import { importArtifacts, importArtifactsInSlices, WrongFormatError, type Pace } from "../../../data/artifact/importArtifacts";
import type { ArtifactInput } from "../../../data/artifact/record";
import { plainCopy } from "../../../data/plainCopy";
import { artifact, collection, seeded } from "../helpers/artifacts";
import { recordNotifications } from "../helpers/recordingNotifier";
import { stores } from "../helpers/stores";

// Keeps the imports' diagnostics out of the output.
beforeEach(() => {
  recordNotifications();
});

function batch(entries: ArtifactInput[]) {
  const b = emptyBySlot() as Record<string, unknown[]>;
  for (const e of entries) b[e.position]!.push(e);
  return b;
}

/** A clock that moves one unit per reading; `onPause` sees the stores between slices. */
function steppingPace(onPause: () => void): Pace {
  let t = 0;
  return { sliceMs: 5, now: () => t++, pause: async () => onPause() };
}

const upgraded = (list: ArtifactInput[]) => list.map((a) => ({ ...a, level: 20, normalTags: a.normalTags.map((s) => ({ ...s, value: s.value * 2 })) }));

describe("importArtifactsInSlices", () => {
  const base = collection(120, 3).filter((a) => a.level < 20);
  it.each<[string, ArtifactInput[], ArtifactInput[], boolean, boolean]>([
    ["into an empty collection", [], collection(200, 5), false, false],
    ["the same file again, removing unseen", collection(60, 5), collection(200, 5), true, false],
    ["upgrades, additions and twins, keeping the import folder aside", base, [...upgraded(base.slice(0, 30)), ...collection(40, 9), ...collection(40, 9)], false, true],
    ["with entries of unknown sets", [], [...collection(20, 2), artifact({ setName: "noSuchSet" })], true, false],
  ])("merges %s exactly as the one-go import does", async (_what, initial, entries, deleteUnseen, backup) => {
    setIdRandom(seeded(11));
    const once = stores(initial);
    const onceResult = importArtifacts(once, batch(entries), deleteUnseen, backup);
    setIdRandom(seeded(11));
    const sliced = stores(initial);
    const slicedResult = await importArtifactsInSlices(sliced, batch(entries), deleteUnseen, backup, steppingPace(() => undefined));
    setIdRandom(Math.random);
    expect(slicedResult).toEqual(onceResult);
    expect(plainCopy(sliced.artifacts.allRecords())).toEqual(plainCopy(once.artifacts.allRecords()));
    expect(sliced.kumi.savedForm().map((k) => ({ ...k, title: k.title.replace(/\d+$/, "") }))).toEqual(
      once.kumi.savedForm().map((k) => ({ ...k, title: k.title.replace(/\d+$/, "") })),
    );
  });

  it("lets the page run between slices and changes the collection only at the end, at once", async () => {
    const d = stores(collection(50, 1));
    const counts: number[] = [];
    const result = await importArtifactsInSlices(d, batch(collection(300, 2)), false, false, steppingPace(() => counts.push(d.artifacts.artifactsCount.value)));
    expect(counts.length).toBeGreaterThan(20);
    expect(new Set(counts)).toEqual(new Set([50]));
    expect(d.artifacts.artifactsCount.value).toBe(50 + result.add);
  });

  it("sees an artifact added while it waited, and skips its twin in the file", async () => {
    const d = stores();
    const twin = artifact({ level: 12 });
    let added = false;
    const result = await importArtifactsInSlices(d, batch([...collection(30, 4), twin]), false, false, steppingPace(() => {
      if (!added) d.artifacts.addArtifact(twin);
      added = true;
    }));
    expect(result.skip).toBe(1);
    expect(d.artifacts.allRecords().filter((a) => a.level === 12 && a.setName === twin.setName && a.position === twin.position)).toHaveLength(1);
  });

  it("refuses a broken file before any pause, changing nothing", async () => {
    const d = stores([artifact()]);
    let pauses = 0;
    const broken = { flower: [artifact(), { ...artifact(), level: 99 }] };
    await expect(importArtifactsInSlices(d, broken, true, false, steppingPace(() => pauses++))).rejects.toBeInstanceOf(WrongFormatError);
    expect([pauses, d.artifacts.artifactsCount.value]).toEqual([0, 1]);
  });
});
