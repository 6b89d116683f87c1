import { describe, expect, it } from "vitest";
import { Backend } from "../../../data/storage/backend";
import { FileBackend } from "../../../data/storage/fileBackend";
import { LocalBackend } from "../../../data/storage/localBackend";
import { CONFLICT_MESSAGE, INCONSISTENT_MESSAGE } from "../../../data/storage/messages";
import { holdWrites, MemoryDirectory } from "../helpers/memoryDirectory";
import { recordNotifications } from "../helpers/recordingNotifier";

function setup() {
  const rec = recordNotifications();
  const dir = new MemoryDirectory();
  let clock = 1000;
  const backend = new Backend(new LocalBackend(), new FileBackend(async () => dir), () => ++clock);
  let cancelled = 0;
  backend.on("cancelFileBackend", () => cancelled++);
  return { rec, dir, backend, cancelledCount: () => cancelled };
}

async function mirrored() {
  const s = setup();
  expect(await s.backend.prompt()).toEqual([null, null]);
  await s.backend.sync("local");
  return s;
}

describe("Backend", () => {
  it("writes to both sides with the same stamp once mirroring", async () => {
    const { backend, dir } = await mirrored();
    await backend.setItem("zelo_meta", { version: 1 });
    const localMeta = await backend.localBackend.getMeta();
    expect(dir.json("backend_meta.json")).toEqual({ ...localMeta, files: ["zelo_meta.json"] });
    expect(dir.json("zelo_meta.json")).toEqual({ version: 1 });
    await backend.removeItem("zelo_meta");
    expect(dir.files.has("zelo_meta.json")).toBe(false);
    expect(await backend.getItem("zelo_meta")).toBeNull();
  });

  it("stops mirroring with the bilingual message when the meta file was edited by hand", async () => {
    const { backend, dir, rec, cancelledCount } = await mirrored();
    await backend.setItem("a", 1);
    dir.files.set("backend_meta.json", JSON.stringify({ version: 1, lastModified: 5 }));
    await backend.setItem("a", 2);
    expect(rec.errors).toEqual([INCONSISTENT_MESSAGE]);
    expect(backend.fileBackend.connected()).toBe(false);
    expect(cancelledCount()).toBe(1);
    expect(await backend.getItem("a")).toBe(2);
    expect(dir.json("a.json")).toBe(1);
  });

  it("stops mirroring with the conflict message when the directory changes between the check and the write", async () => {
    const { backend, dir, rec, cancelledCount } = await mirrored();
    await backend.setItem("a", 1);
    // Another program writes the meta file right after the consistency check has read it.
    const fb = backend.fileBackend;
    const checkRead = fb.getMeta.bind(fb);
    fb.getMeta = async () => {
      const m = await checkRead();
      dir.files.set("backend_meta.json", JSON.stringify({ version: 1, lastModified: 42 }));
      return m;
    };
    await backend.setItem("a", 2);
    expect(rec.errors).toEqual([CONFLICT_MESSAGE]);
    expect(cancelledCount()).toBe(1);
    expect(backend.fileBackend.connected()).toBe(false);
    expect(await backend.getItem("a")).toBe(2);
    expect(dir.json("a.json")).toBe(1);
  });

  it("loses nothing when two writes of one key race", async () => {
    const { backend, dir } = await mirrored();
    const gate = holdWrites(dir);
    const writes = [backend.setItem("k", { v: 1 }), backend.setItem("k", { v: 2 }), backend.setItem("j", "other")];
    gate.open();
    await Promise.all(writes);
    await backend.allReady();
    expect(await backend.getItem("k")).toEqual({ v: 2 });
    expect(dir.json("k.json")).toEqual({ v: 2 });
    expect(dir.json("j.json")).toBe("other");
    expect(dir.json("backend_meta.json")).toEqual({ ...(await backend.localBackend.getMeta()), files: ["j.json", "k.json"] });
  });

  it("keeps the last of many unawaited writes of one key on the local side alone", async () => {
    const { backend } = setup();
    await Promise.all(Array.from({ length: 20 }, (_, i) => backend.setItem("k", i)));
    expect(await backend.getItem("k")).toBe(19);
  });

  it("does not mirror before the user has chosen a base, and syncs from either side", async () => {
    const { backend, dir } = setup();
    await backend.setItem("local-only", 1);
    await backend.prompt();
    await backend.setItem("before-sync", 2);
    expect(dir.files.size).toBe(0);

    // A mirror written earlier: its meta file lists its files.
    dir.files.set("from-dir.json", "3");
    dir.files.set("backend_meta.json", JSON.stringify({ version: 1, lastModified: 5, files: ["from-dir.json"] }));
    await backend.sync("file");
    expect(await backend.getItem("from-dir")).toBe(3);
    expect(await backend.getItem("local-only")).toBeNull();

    await backend.setItem("after", 4);
    await backend.sync("local");
    expect(new Set(dir.files.keys())).toEqual(new Set(["from-dir.json", "after.json", "backend_meta.json"]));
  });

  it("allReady waits for writes still waiting for the directory", async () => {
    const { backend, dir } = await mirrored();
    const gate = holdWrites(dir);
    void backend.setItem("k", 1);
    let ready = false;
    const done = backend.allReady().then(() => (ready = true));
    await new Promise((r) => setTimeout(r, 0));
    expect(ready).toBe(false);
    gate.open();
    await done;
    expect(dir.json("k.json")).toBe(1);
  });
});
