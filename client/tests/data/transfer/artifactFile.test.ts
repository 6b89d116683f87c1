import { describe, expect, it } from "vitest";
import type { ArtifactRecord } from "../../../data/artifact/record";
import { artifactFileText, importArtifactFile } from "../../../data/transfer/artifactFile";
import { artifact, collection } from "../helpers/artifacts";
import { recordNotifications } from "../helpers/recordingNotifier";
import { stores } from "../helpers/stores";

const file = (text: string) => ({ text: async () => text });
const options = { deleteUnseen: false, backupImportFolder: false };
const withoutId = ({ id: _id, ...rest }: ArtifactRecord) => rest;

const filled = (n: number) => stores(collection(n));

describe("artifact file", () => {
  it("writes version 1 and the slot lists in file order, records as stored", () => {
    const d = stores();
    const id = d.artifacts.addArtifact({ ...artifact(), scannerNote: "x" }, true);
    const parsed = JSON.parse(artifactFileText(d.artifacts));
    expect(Object.keys(parsed)).toEqual(["version", "flower", "sand", "feather", "cup", "head"]);
    expect(parsed.version).toBe("1");
    expect(parsed.flower[0]).toMatchObject({ id, omit: true, scannerNote: "x", contentHash: d.artifacts.getArtifact(id)!.contentHash });
  });

  it("carries a collection of 3,000 into another account unchanged, and re-importing adds nothing", async () => {
    const rec = recordNotifications();
    const source = filled(3000);
    const text = artifactFileText(source.artifacts);

    const target = stores();
    expect(await importArtifactFile(target, file(text), options)).toMatchObject({ add: 3000, skip: 0 });
    const sorted = (s: ReturnType<typeof stores>) =>
      s.artifacts.allRecords().map(withoutId).map((a) => JSON.stringify(a)).sort();
    expect(sorted(target)).toEqual(sorted(source));
    const sourceIds = new Set(source.artifacts.allRecords().map((a) => a.id));
    expect(target.artifacts.allRecords().some((a) => sourceIds.has(a.id))).toBe(false);

    const exported = artifactFileText(target.artifacts);
    expect(await importArtifactFile(target, file(exported), { ...options, deleteUnseen: true })).toMatchObject({ add: 0, remove: 0, upgrade: 0 });
    expect(artifactFileText(target.artifacts)).toBe(exported);
    expect(await importArtifactFile(source, file(text), options)).toMatchObject({ add: 0 });
    expect(artifactFileText(source.artifacts)).toBe(text);
    expect(rec.errors).toEqual([]);
    // Thousands of SHA-1 digests on two shared cores: generous, and not a speed check.
  }, 120_000);

  it.each([
    ["text that is not JSON", "{flower:", "the text is not JSON"],
    [
      "an entry without normalTags",
      JSON.stringify({ flower: [artifact(), { ...artifact(), normalTags: undefined }] }),
      "flower[1]: normalTags is not a list of stat values",
    ],
    ["a number", "3", "the file is not an object"],
    ["a level out of range", JSON.stringify({ head: [artifact({ position: "head", level: 21 })] }), "head[0]: level 21 is not an integer from 0 to 20"],
  ])("shows \"Wrong format\" and the first reason for %s and leaves the collection as it was", async (_w, text, reason) => {
    const rec = recordNotifications();
    const d = filled(50);
    const before = artifactFileText(d.artifacts);
    expect(await importArtifactFile(d, file(text), { deleteUnseen: true, backupImportFolder: false })).toBeNull();
    expect(rec.errors).toEqual([`Wrong format: ${reason}`]);
    expect(artifactFileText(d.artifacts)).toBe(before);
  });

  it("words a failure of the merge itself by its message", async () => {
    const rec = recordNotifications();
    const d = stores();
    const kumi = { ...d.kumi, itemById: () => { throw new Error("folder store unavailable"); } };
    expect(await importArtifactFile({ artifacts: d.artifacts, kumi }, file(JSON.stringify({ flower: [artifact()] })), options)).toBeNull();
    expect(rec.errors).toEqual(["Wrong format: folder store unavailable"]);
  });

  it("reports a missing file and a failed read with their own messages", async () => {
    const rec = recordNotifications();
    const d = stores();
    expect(await importArtifactFile(d, null, options)).toBeNull();
    expect(await importArtifactFile(d, { text: () => Promise.reject(new Error("disk gone")) }, options)).toBeNull();
    expect(rec.errors).toEqual(["未选择文件", "disk gone"]);
  });

  it("warns about entries of unknown sets", async () => {
    const rec = recordNotifications();
    const d = stores();
    await importArtifactFile(d, file(JSON.stringify({ flower: [artifact({ setName: "FutureSet" })] })), options);
    expect(rec.warnings).toHaveLength(1);
    expect(d.artifacts.artifactsCount.value).toBe(0);
  });
});
