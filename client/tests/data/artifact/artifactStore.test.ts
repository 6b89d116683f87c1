import { describe, expect, it } from "vitest";
import { createArtifactStore } from "../../../data/artifact/artifactStore";
import { fullHash } from "../../../data/artifact/hash";
import { setIdRandom } from "../../../data/artifact/identity";
import { artifact } from "../helpers/artifacts";

describe("artifact store", () => {
  it("counts hashes so that removing one of two twins leaves the hash counted once", () => {
    const s = createArtifactStore();
    const a = s.addArtifact(artifact());
    const b = s.addArtifact(artifact());
    expect(a).not.toBe(b);
    const hash = s.getArtifact(a)!.contentHash;
    expect(s.getArtifact(b)!.contentHash).toBe(hash);
    expect(s.state.hashCounts.get(hash)).toBe(2);
    s.removeArtifact(a);
    expect(s.state.hashCounts.get(hash)).toBe(1);
    s.removeArtifact(b);
    expect(s.isHashExists(hash)).toBe(false);
    s.removeArtifact(12345); // unknown: nothing
  });

  it("recomputes the hash on update and keeps identity and extra fields", () => {
    const s = createArtifactStore();
    const id = s.addArtifact({ ...artifact(), scannerNote: "kept" }, true);
    s.updateArtifact(id, { level: 16, id: 999 } as never);
    const a = s.getArtifact(id)!;
    expect(a.id).toBe(id);
    expect(a.level).toBe(16);
    expect(a.omit).toBe(true);
    expect(a.scannerNote).toBe("kept");
    expect(a.contentHash).toBe(fullHash(artifact({ level: 16 })));
    expect([...s.state.hashCounts.keys()]).toEqual([a.contentHash]);
  });

  it("refuses an update that would leave no usable main stat, changing nothing", () => {
    const s = createArtifactStore();
    const id = s.addArtifact(artifact());
    const before = JSON.stringify(s.getArtifact(id));
    expect(() => s.updateArtifact(id, { mainTag: { name: "lifeStatic", value: Number.NaN } })).toThrow(/mainTag/);
    expect(JSON.stringify(s.getArtifact(id))).toBe(before);
  });

  it("loads the saved form: new ids and hashes where missing, stored hashes kept, unknown sets dropped", () => {
    let n = 0;
    setIdRandom(() => (++n % 1000) / 1000);
    const s = createArtifactStore();
    const report = s.init({
      flower: [{ ...artifact(), id: 1, contentHash: "stored-hash" }, { ...artifact(), setName: "NoSuchSet", id: 2 }],
      head: [artifact({ position: "head", mainTag: { name: "critical", value: 0.311 } })],
      sand: [{ broken: true }],
    });
    setIdRandom(Math.random);
    expect(report.malformed).toBe(1);
    expect(s.getArtifact(1)!.contentHash).toBe("stored-hash");
    expect(s.getArtifact(2)).toBeUndefined();
    const head = s.artifactsByPosition.value.head[0]!;
    expect(head.contentHash).toBe(fullHash(head));
    expect(head.omit).toBe(false);
    expect(s.artifactsCount.value).toBe(2);
  });

  it("lets a later record with the same id replace the earlier one and its hash", () => {
    const s = createArtifactStore();
    s.init({ flower: [{ ...artifact(), id: 5 }], feather: [{ ...artifact({ position: "feather", mainTag: { name: "attackStatic", value: 311 } }), id: 5 }] });
    expect(s.artifactsCount.value).toBe(1);
    expect(s.getArtifact(5)!.position).toBe("feather");
    expect([...s.state.hashCounts.values()]).toEqual([1]);
  });

  it.each([[42], ["text"], [[1, 2]], [{ flower: "x" }]])("refuses a stored value %j that is not the saved form", (value) => {
    expect(() => createArtifactStore().init(value)).toThrow();
  });

  it("counts level-20 artifacts only at level 20, and locks and unlocks", () => {
    const s = createArtifactStore();
    const a = s.addArtifact(artifact({ level: 20 }));
    const b = s.addArtifact(artifact({ level: 19 }));
    expect(s.artifacts20Count.value).toBe(1);
    s.toggleArtifact(a);
    s.lockArtifact(b);
    expect([s.getArtifact(a)!.omit, s.getArtifact(b)!.omit]).toEqual([true, true]);
    s.unlockArtifact(a);
    expect(s.getArtifact(a)!.omit).toBe(false);
    s.unlockAll();
    expect(s.getArtifact(b)!.omit).toBe(false);
    s.deleteAll();
    expect(s.artifactsCount.value).toBe(0);
    expect(s.state.hashCounts.size).toBe(0);
  });

  it("gives the engine form with engine names and ids", () => {
    const s = createArtifactStore();
    const id = s.addArtifact(artifact({ setName: "shimenawaReminiscence", position: "cup", mainTag: { name: "fireBonus", value: 0.466 }, normalTags: [{ name: "critical", value: 0.035 }] }));
    expect(s.allEngineArtifacts()).toEqual([
      { set_name: "ShimenawasReminiscence", slot: "Goblet", level: 20, star: 5, main_stat: ["PyroBonus", 0.466], sub_stats: [["CriticalRate", 0.035]], id },
    ]);
  });

  it("hands out identifiers in [0, 2^53 − 1)", () => {
    const s = createArtifactStore();
    for (const r of [0, 0.5, 1 - Number.EPSILON]) {
      setIdRandom(() => r);
      const id = s.addArtifact(artifact());
      expect(Number.isSafeInteger(id) && id >= 0 && id < Number.MAX_SAFE_INTEGER).toBe(true);
    }
    setIdRandom(Math.random);
  });
});
