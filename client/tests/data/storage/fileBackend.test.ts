import { describe, expect, it } from "vitest";
import { FileBackend } from "../../../data/storage/fileBackend";
import { FileConflictError } from "../../../data/storage/fileConflictError";
import { holdWrites, MemoryDirectory, mirrorDirectory } from "../helpers/memoryDirectory";
import { recordNotifications } from "../helpers/recordingNotifier";

const meta = (t: number) => ({ version: 1, lastModified: t });

async function connected(dir = new MemoryDirectory()) {
  const fb = new FileBackend(async () => dir);
  expect(await fb.prompt()).toBe(true);
  return { fb, dir };
}

describe("FileBackend", () => {
  it("fails without a connection with the exact messages", async () => {
    const fb = new FileBackend(async () => null);
    await expect(fb.getItem("a")).rejects.toThrow("file backend is not connected");
    await expect(fb.importContent([], null)).rejects.toThrow("file backend is not connected");
    await expect(fb.allWritten()).rejects.toThrow("The file backend is not connected");
    expect(await fb.prompt()).toBe(false);
    expect(fb.connected()).toBe(false);
  });

  it("reads the meta file on connection and keeps one file per key", async () => {
    const dir = new MemoryDirectory();
    dir.files.set("backend_meta.json", JSON.stringify(meta(7)));
    const { fb } = await connected(dir);
    expect(fb.meta).toEqual(meta(7));
    await fb.setItem("zelo_accounts", { currentAccountId: 1 }, meta(8));
    expect(dir.json("zelo_accounts.json")).toEqual({ currentAccountId: 1 });
    expect(dir.json("backend_meta.json")).toEqual({ ...meta(8), files: ["zelo_accounts.json"] });
    expect(await fb.getItem("zelo_accounts")).toEqual({ currentAccountId: 1 });
    expect(await fb.getItem("absent")).toBeNull();
  });

  it("sends only the newest of two writes of one key queued while the directory is busy", async () => {
    const { fb, dir } = await connected();
    const gate = holdWrites(dir);
    const value = { n: 1 };
    const first = fb.setItem("k", value, meta(1));
    value.n = 99; // serialised at call time: the change must not travel
    const second = fb.setItem("k", { n: 2 }, meta(2));
    gate.open();
    await Promise.all([first, second]);
    expect(dir.writeLog.filter((l) => l.startsWith("k.json"))).toEqual(['k.json={"n":2}']);
    expect(dir.json("backend_meta.json")).toEqual({ ...meta(2), files: ["k.json"] });
    expect(fb.keyWriteSequence.size).toBe(0);
  });

  it("keeps the order of writes of one key when each is awaited", async () => {
    const { fb, dir } = await connected();
    for (let i = 1; i <= 3; i++) await fb.setItem("k", i, meta(i));
    expect(dir.writeLog.filter((l) => l.startsWith("k.json"))).toEqual(["k.json=1", "k.json=2", "k.json=3"]);
  });

  it("lets a read wait for the queued write of its key", async () => {
    const { fb, dir } = await connected();
    const gate = holdWrites(dir);
    void fb.setItem("k", "new", meta(1));
    const read = fb.getItem("k");
    gate.open();
    expect(await read).toBe("new");
  });

  it.each([
    ["changed by another program", (d: MemoryDirectory) => d.files.set("backend_meta.json", JSON.stringify(meta(999)))],
    ["removed", (d: MemoryDirectory) => d.files.delete("backend_meta.json")],
  ])("fails a write with FileConflictError when the meta file was %s", async (_what, interfere) => {
    const { fb, dir } = await connected();
    await fb.setItem("k", 1, meta(1));
    interfere(dir);
    await expect(fb.setItem("k", 2, meta(2))).rejects.toBeInstanceOf(FileConflictError);
    expect(dir.json("k.json")).toBe(1);
    expect(fb.keyWriteSequence.size).toBe(0);
  });

  it("notices a meta file that appeared after connection", async () => {
    const { fb, dir } = await connected();
    dir.files.set("backend_meta.json", JSON.stringify(meta(5)));
    await expect(fb.setItem("k", 1, meta(6))).rejects.toBeInstanceOf(FileConflictError);
  });

  it("removes a key's file, a missing file being no error", async () => {
    const { fb, dir } = await connected();
    await fb.setItem("k", 1, meta(1));
    await fb.removeItem("k", meta(2));
    await fb.removeItem("k", meta(3));
    expect(dir.files.has("k.json")).toBe(false);
    expect(dir.json("backend_meta.json")).toEqual({ ...meta(3), files: [] });
  });

  it("exports and imports the directory, leaving files that are not its own", async () => {
    const { fb, dir } = await connected();
    dir.files.set("notes.txt", "the user's own file");
    await fb.importContent([["a", { x: 1 }], ["b", [2]]], meta(4));
    const [entries, m] = await fb.exportContent();
    expect(new Map(entries)).toEqual(new Map([["a", { x: 1 }], ["b", [2]]]));
    expect(m).toEqual(meta(4));
    await fb.importContent([["c", 3]], meta(5));
    expect([...dir.files.keys()].sort()).toEqual(["backend_meta.json", "c.json", "notes.txt"]);
  });

  it("fails an export as a whole when one file is not JSON", async () => {
    recordNotifications();
    const dir = mirrorDirectory({ "good.json": "1", "bad.json": "{" }, meta(1));
    const { fb } = await connected(dir);
    await expect(fb.exportContent()).rejects.toThrow(/bad\.json.*not JSON/);
  });

  it("drops writes queued for a directory that was disconnected meanwhile", async () => {
    const { fb, dir } = await connected();
    const gate = holdWrites(dir);
    const writes = [fb.setItem("k", 1, meta(1)), fb.setItem("j", 2, meta(2))];
    fb.disconnect();
    gate.open();
    await Promise.all(writes);
    expect([...dir.files.keys()]).toEqual([]);
  });
});
