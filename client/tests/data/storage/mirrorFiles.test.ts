import { describe, expect, it } from "vitest";
import { chooseDirectory, syncDirectory } from "../../../data/account/directorySync";
import { Backend } from "../../../data/storage/backend";
import { FileBackend, SYNC_MARKER_FILE } from "../../../data/storage/fileBackend";
import { LocalBackend } from "../../../data/storage/localBackend";
import { INCOMPLETE_DIRECTORY } from "../../../data/storage/messages";
import { testContext } from "../helpers/context";
import { MemoryDirectory, mirrorDirectory } from "../helpers/memoryDirectory";
import { recordNotifications } from "../helpers/recordingNotifier";

const meta = (t: number) => ({ version: 1, lastModified: t });

/** Files a user keeps in the folder they pick, some of them looking like the mirror's own. */
const USER_FILES: Record<string, string> = {
  "notes.json": '{"mine":true}',
  "photo.png": "binary",
  "zelo_account_artifacts_9.json": '"a file the user named like ours"',
};

function withUserFiles(dir: MemoryDirectory): MemoryDirectory {
  for (const [name, text] of Object.entries(USER_FILES)) dir.files.set(name, text);
  return dir;
}

function userFilesIntact(dir: MemoryDirectory): void {
  for (const [name, text] of Object.entries(USER_FILES)) expect(dir.files.get(name), name).toBe(text);
}

async function connected(dir: MemoryDirectory) {
  let clock = 100;
  const backend = new Backend(new LocalBackend(), new FileBackend(async () => dir), () => ++clock);
  await backend.prompt();
  return backend;
}

describe("the mirror touches only the files it wrote", () => {
  it("keeps a user's files through sync, writes, removals and a second sync, and lists its own in the meta file", async () => {
    recordNotifications();
    const dir = withUserFiles(new MemoryDirectory());
    const backend = await connected(dir);
    await backend.localBackend.setItem("zelo_a", 1, meta(1));
    await backend.localBackend.setItem("zelo_b", 2, meta(2));
    await backend.sync("local");
    userFilesIntact(dir);
    expect((dir.json("backend_meta.json") as { files: string[] }).files).toEqual(["zelo_a.json", "zelo_b.json"]);

    await backend.setItem("zelo_c", 3);
    await backend.removeItem("zelo_a");
    expect((dir.json("backend_meta.json") as { files: string[] }).files).toEqual(["zelo_b.json", "zelo_c.json"]);

    // A new base: only the mirror's files are replaced.
    await backend.localBackend.importContent([["zelo_d", 4]], meta(50));
    backend.disconnectFileBackend();
    await backend.prompt();
    await backend.sync("local");
    userFilesIntact(dir);
    expect([...dir.files.keys()].filter((n) => !(n in USER_FILES)).sort()).toEqual(["backend_meta.json", "zelo_d.json"]);
  });

  it("takes only its own files as the base, never a user's file", async () => {
    const dir = withUserFiles(mirrorDirectory({ "zelo_x.json": "7" }, meta(9)));
    const backend = await connected(dir);
    await backend.sync("file");
    const [entries] = await backend.localBackend.exportContent();
    expect(entries).toEqual([["zelo_x", 7]]);
    userFilesIntact(dir);
  });

  it.each([
    ["a meta file without a list (an earlier version's mirror): its zelo files", { version: 1, lastModified: 3 }, ["zelo_account_artifacts_9", "zelo_old"]],
    ["no meta file at all: nothing", null, []],
  ])("reads as its own in a directory with %s", async (_what, metaRecord, keys) => {
    const dir = withUserFiles(new MemoryDirectory());
    dir.files.set("zelo_old.json", "1");
    if (metaRecord) dir.files.set("backend_meta.json", JSON.stringify(metaRecord));
    const backend = await connected(dir);
    const [entries] = await backend.fileBackend.exportContent();
    expect(entries.map(([k]) => k).sort()).toEqual(keys);
    expect(dir.files.get("notes.json")).toBe(USER_FILES["notes.json"]);
  });
});

describe("an interrupted sync", () => {
  async function interrupted() {
    recordNotifications();
    const dir = withUserFiles(new MemoryDirectory());
    const backend = await connected(dir);
    await backend.localBackend.importContent(
      [
        ["zelo_a", 1],
        ["zelo_b", 2],
      ],
      meta(5),
    );
    dir.beforeWrite = (name) => {
      if (name === "zelo_b.json") throw new Error("disk full");
    };
    await expect(backend.sync("local")).rejects.toThrow("disk full");
    dir.beforeWrite = () => undefined;
    return dir;
  }

  it("leaves its marker, which was written before any data file", async () => {
    const dir = await interrupted();
    expect(dir.files.has(SYNC_MARKER_FILE)).toBe(true);
    expect(dir.writeLog[0]).toMatch(new RegExp(`^${SYNC_MARKER_FILE.replace(".", "\\.")}=`));
    userFilesIntact(dir);
  });

  it("is offered as incomplete and refused as the base; the browser copy stays whole", async () => {
    const dir = await interrupted();
    const { ctx, dir: picked } = testContext();
    for (const [name, text] of dir.files) picked.files.set(name, text);
    await ctx.backend.localBackend.setItem("zelo_kept", { mine: true }, meta(1));
    const choice = await chooseDirectory(ctx);
    expect(choice?.incomplete).toBe(true);
    await expect(syncDirectory(ctx, "file")).rejects.toThrow(INCOMPLETE_DIRECTORY);
    expect(await ctx.backend.getItem("zelo_kept")).toEqual({ mine: true });
    expect(ctx.backend.fileBackend.connected()).toBe(false);
  });

  it("is repaired by a sync from the browser copy, which removes the marker last", async () => {
    const dir = await interrupted();
    const backend = await connected(dir);
    expect(backend.fileBackend.incomplete).toBe(true);
    await backend.sync("local");
    expect(dir.files.has(SYNC_MARKER_FILE)).toBe(false);
    expect(dir.writeLog.at(-1)).toMatch(/^backend_meta\.json=/);
    expect(dir.json("zelo_b.json")).toBe(2);
    const again = await connected(dir);
    expect(again.fileBackend.incomplete).toBe(false);
    userFilesIntact(dir);
  });
});
