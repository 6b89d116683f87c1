import { describe, expect, it } from "vitest";
import { createArtifactStore } from "../../../data/artifact/artifactStore";
import { createKumiStore, type KumiDir, type KumiItem } from "../../../data/kumi/kumiStore";
import { artifact } from "../helpers/artifacts";
import { recordNotifications } from "../helpers/recordingNotifier";

function stores() {
  recordNotifications();
  const artifacts = createArtifactStore();
  const kumi = createKumiStore((id) => artifacts.getArtifact(id)?.position, () => 1700000000000);
  return { artifacts, kumi };
}

const dir = (id: number, title: string, children: number[] = []) => ({ id, title, dir: true, children });
const combo = (id: number, title: string, artifactIds: (number | null)[] | null = null) => ({ id, title, dir: false, artifactIds });

describe("saved combinations", () => {
  it("starts with the two fixed folders", () => {
    const { kumi } = stores();
    kumi.init(null);
    expect(kumi.state.kumi).toEqual([dir(0, "默认收藏夹"), dir(1, "游戏中导入")]);
  });

  it.each([
    ["a list", [combo(9, "b"), dir(0, "默认收藏夹", [9, 5]), combo(5, "a")]],
    ["an object with a kumi list", { kumi: [combo(9, "b"), dir(0, "默认收藏夹", [9, 5]), combo(5, "a")] }],
    ["an object keyed by id", { 9: combo(9, "b"), 0: dir(0, "默认收藏夹", [9, 5]), 5: combo(5, "a") }],
  ])("loads %s sorted by id and adds a missing import folder at the end", (_w, value) => {
    const { kumi } = stores();
    kumi.init(value);
    expect(kumi.state.kumi.map((k) => k.id)).toEqual([0, 5, 9, 1]);
    expect(kumi.kumisByDirId.value.get(0)!.map((k) => k.title)).toEqual(["b", "a"]);
    expect(kumi.kumisByDirId.value.get(1)).toEqual([]);
  });

  it("keeps a combination stored under the import folder's id under a new id", () => {
    const { kumi } = stores();
    kumi.init([dir(0, "默认收藏夹", [1]), combo(1, "precious", [3, null, null, null, null])]);
    const folder = kumi.itemById(1) as KumiDir;
    expect(folder).toMatchObject({ dir: true, title: "游戏中导入", children: [] });
    const moved = kumi.kumisByDirId.value.get(0)!;
    expect(moved.map((k) => [k.title, k.artifactIds])).toEqual([["precious", [3, null, null, null, null]]]);
    expect(moved[0]!.id).not.toBe(1);
  });

  it("refuses a stored value that is no list of groups", () => {
    expect(() => stores().kumi.init(7)).toThrow();
  });

  it("backs up a filled import folder and does nothing for an empty one", () => {
    const { kumi } = stores();
    kumi.init(null);
    kumi.backupImportDir();
    expect(kumi.dirs.value).toHaveLength(2);
    const child = kumi.createKumi(1, "HuTao")!;
    kumi.backupImportDir();
    const [, backup, fresh] = kumi.dirs.value;
    expect(backup).toMatchObject({ title: "游戏中导入-1700000000000", children: [child] });
    expect(backup!.id).not.toBe(1);
    expect(fresh).toEqual(dir(1, "游戏中导入"));
    expect(kumi.itemById(backup!.id)).toBe(backup);
  });

  it("creates, renames, deletes and clears", () => {
    const { kumi } = stores();
    kumi.init(null);
    const d = kumi.createDir("mine");
    const a = kumi.createKumi(d, "a")!;
    const b = kumi.addKumi(d, "b", [1, 2])!;
    expect(kumi.createKumi(12345, "nowhere")).toBeUndefined();
    kumi.rename(a, "A");
    expect((kumi.itemById(a) as KumiItem).artifactIds).toEqual([null, null, null, null, null]);
    kumi.deleteKumi(a);
    expect((kumi.itemById(d) as KumiDir).children).toEqual([b]);
    kumi.clearDir(d);
    expect(kumi.itemById(b)).toBeUndefined();
    const c = kumi.createKumi(d, "c")!;
    kumi.deleteDir(d);
    expect([kumi.itemById(d), kumi.itemById(c)]).toEqual([undefined, undefined]);
    kumi.deleteDir(0);
    kumi.init(kumi.savedForm());
    expect(kumi.dirs.value.map((x) => x.id)).toEqual([1, 0]);
  });

  it("puts an artifact at its slot's index, ignores one no longer stored, and removes by slot", () => {
    const { kumi, artifacts } = stores();
    kumi.init(null);
    const goblet = artifacts.addArtifact(artifact({ position: "cup", mainTag: { name: "fireBonus", value: 0.466 } }));
    const g = kumi.addKumi(0, "imported", [])!;
    kumi.addArtifact(g, goblet);
    kumi.addArtifact(g, 424242);
    expect((kumi.itemById(g) as KumiItem).artifactIds).toEqual([null, null, null, goblet, null]);
    const other = artifacts.addArtifact(artifact({ position: "cup", mainTag: { name: "waterBonus", value: 0.466 } }));
    kumi.addArtifact(g, other);
    expect((kumi.itemById(g) as KumiItem).artifactIds![3]).toBe(other);
    kumi.deleteArtifact(g, other);
    expect((kumi.itemById(g) as KumiItem).artifactIds).toEqual([null, null, null, null, null]);
  });
});
