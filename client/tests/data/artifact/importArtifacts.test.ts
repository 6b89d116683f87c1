import { describe, expect, it } from "vitest";
import { createArtifactStore, emptyBySlot } from "../../../data/artifact/artifactStore";
import { importArtifacts, WrongFormatError } from "../../../data/artifact/importArtifacts";
import type { ArtifactInput } from "../../../data/artifact/record";
import { createKumiStore, IMPORT_DIR_ID, type KumiDir, type KumiItem } from "../../../data/kumi/kumiStore";
import { artifact } from "../helpers/artifacts";
import { recordNotifications } from "../helpers/recordingNotifier";

function stores() {
  recordNotifications();
  const artifacts = createArtifactStore();
  const kumi = createKumiStore((id) => artifacts.getArtifact(id)?.position);
  kumi.init(null);
  return { artifacts, kumi };
}

function batch(...entries: ArtifactInput[]) {
  const b = emptyBySlot() as Record<string, unknown[]>;
  for (const e of entries) b[e.position]!.push(e);
  return b;
}

const head = (over: Partial<ArtifactInput> = {}) =>
  artifact({ position: "head", mainTag: { name: "critical", value: 0.311 }, ...over });

describe("importArtifacts", () => {
  it("skips every entry of a batch imported twice", () => {
    const d = stores();
    const b = batch(artifact(), head(), artifact({ level: 8 }));
    expect(importArtifacts(d, b, false, false)).toMatchObject({ skip: 0, add: 3 });
    const ids = d.artifacts.allRecords().map((a) => a.id);
    expect(importArtifacts(d, b, true, false)).toMatchObject({ skip: 3, add: 0, upgrade: 0, remove: 0 });
    expect(d.artifacts.allRecords().map((a) => a.id)).toEqual(ids);
  });

  it("upgrades a higher-level state in place, keeping its id and flag unless the file brings one", () => {
    const d = stores();
    const id = d.artifacts.addArtifact(artifact({ level: 16, normalTags: [{ name: "critical", value: 0.027 }] }), true);
    const up = artifact({ level: 20, normalTags: [{ name: "critical", value: 0.066 }] });
    expect(importArtifacts(d, batch({ ...up, id: 5 }), false, false)).toMatchObject({ upgrade: 1, add: 0 });
    const a = d.artifacts.getArtifact(id)!;
    expect([a.level, a.normalTags[0]!.value, a.omit, d.artifacts.artifactsCount.value]).toEqual([20, 0.066, true, 1]);
    const other = d.artifacts.addArtifact(head({ level: 12 }), true);
    importArtifacts(d, batch({ ...head({ level: 16 }), omit: false }), false, false);
    expect(d.artifacts.getArtifact(other)).toMatchObject({ level: 16, omit: false });
  });

  it.each([["lower", 12], ["equal", 16]])("adds a %s-level variant with other values as a new record", (_w, level) => {
    const d = stores();
    d.artifacts.addArtifact(artifact({ level: 16, normalTags: [{ name: "critical", value: 0.027 }] }));
    expect(importArtifacts(d, batch(artifact({ level, normalTags: [{ name: "critical", value: 0.031 }] })), false, false)).toMatchObject({ add: 1 });
    expect(d.artifacts.artifactsCount.value).toBe(2);
  });

  it("removes unseen artifacts, considering only one of several stored twins", () => {
    const d = stores();
    const twin1 = d.artifacts.addArtifact(artifact());
    const twin2 = d.artifacts.addArtifact(artifact());
    const kept = d.artifacts.addArtifact(head());
    const gone = d.artifacts.addArtifact(head({ level: 4 }));
    const r = importArtifacts(d, batch(head()), true, false);
    expect(r).toMatchObject({ skip: 1, remove: 2 });
    expect(d.artifacts.getArtifact(gone)).toBeUndefined();
    expect(d.artifacts.getArtifact(kept)).toBeDefined();
    // Of the twins only the later one is in the hash map, so only it is removed.
    expect([d.artifacts.getArtifact(twin1) !== undefined, d.artifacts.getArtifact(twin2) !== undefined]).toEqual([true, false]);
  });

  it("takes the slot from each entry's position, whatever list it stands in", () => {
    const d = stores();
    importArtifacts(d, { flower: [artifact(), head()] }, false, false);
    expect(d.artifacts.artifactsByPosition.value.head).toHaveLength(1);
    expect(d.artifacts.artifactsByPosition.value.flower).toHaveLength(1);
  });

  it("groups artifacts by wearer in the import folder, one slot each, replacing the folder's groups", () => {
    const d = stores();
    const old = d.kumi.addKumi(IMPORT_DIR_ID, "old", [null, null, null, null, null])!;
    const b = batch(artifact({ equip: "HuTao" }), head({ equip: "HuTao" }), head({ level: 4, equip: "Xingqiu" }), artifact({ level: 0, equip: "" }));
    importArtifacts(d, b, false, false);
    expect(d.kumi.itemById(old)).toBeUndefined();
    const groups = d.kumi.kumisByDirId.value.get(IMPORT_DIR_ID)!;
    expect(groups.map((g) => g.title)).toEqual(["HuTao", "Xingqiu"]);
    const hutao = groups[0]!.artifactIds!;
    expect(hutao.map((id) => (id === null ? null : d.artifacts.getArtifact(id)!.position))).toEqual(["flower", null, null, null, "head"]);
  });

  it("backs the import folder up when asked", () => {
    const d = stores();
    d.kumi.addKumi(IMPORT_DIR_ID, "old", [null, null, null, null, null]);
    importArtifacts(d, batch(artifact({ equip: "Bennett" })), false, true);
    const dirs = d.kumi.dirs.value;
    expect(dirs.map((x) => x.title.replace(/-\d+$/, "-T"))).toEqual(["默认收藏夹", "游戏中导入-T", "游戏中导入"]);
    expect((d.kumi.itemById(IMPORT_DIR_ID) as KumiDir).children).toHaveLength(1);
    const backup = dirs[1]!;
    expect((d.kumi.itemById(backup.children[0]!) as KumiItem).title).toBe("old");
  });

  it.each([
    ["a number", 42],
    ["null", null],
    ["a list", [artifact()]],
    ["an object without slot lists", { version: "1" }],
    ["an entry without normalTags", { flower: [artifact()], head: [{ ...head(), normalTags: undefined }] }],
    ["an entry with a level beyond 20", { flower: [artifact(), artifact({ level: 21 })] }],
    ["an entry with an unknown stat", { flower: [artifact({ mainTag: { name: "luck", value: 1 } })] }],
    ["a slot that is not a list", { flower: "x" }],
  ])("refuses %s and changes nothing, the import folder included", (_what, value) => {
    const d = stores();
    const id = d.artifacts.addArtifact(head());
    const group = d.kumi.addKumi(IMPORT_DIR_ID, "kept", [id, null, null, null, null])!;
    const before = JSON.stringify(d.artifacts.savedForm());
    expect(() => importArtifacts(d, value, true, false)).toThrow(WrongFormatError);
    expect(JSON.stringify(d.artifacts.savedForm())).toBe(before);
    expect(d.kumi.itemById(group)).toBeDefined();
  });

  it("leaves out entries of unknown sets and counts them", () => {
    const d = stores();
    const r = importArtifacts(d, batch(artifact({ setName: "NotASet" }), artifact()), false, false);
    expect(r).toMatchObject({ add: 1, unknownSet: 1 });
  });

  it("adds every duplicate inside one batch", () => {
    const d = stores();
    expect(importArtifacts(d, batch(artifact(), artifact()), false, false)).toMatchObject({ add: 2 });
  });

  it.each<[string, number[], { skip: number; upgrade: number; add: number }, number[]]>([
    ["rising", [16, 20], { skip: 0, upgrade: 2, add: 0 }, [20]],
    ["falling: the lower state is another artifact", [20, 16], { skip: 0, upgrade: 1, add: 1 }, [16, 20]],
    ["the stored state again, then higher", [12, 20], { skip: 1, upgrade: 1, add: 0 }, [20]],
  ])("compares later states of one artifact with the level an earlier entry upgraded it to (%s)", (_what, levels, counts, stored) => {
    const d = stores();
    const at = (level: number) => artifact({ level, normalTags: [{ name: "critical", value: 0.027 + 0.001 * level }] });
    d.artifacts.addArtifact(at(12));
    expect(importArtifacts(d, batch(...levels.map(at)), false, false)).toMatchObject(counts);
    expect(d.artifacts.allRecords().map((a) => a.level).sort((x, y) => x - y)).toEqual(stored);
  });
});
