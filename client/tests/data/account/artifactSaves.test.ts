import { afterEach, describe, expect, it } from "vitest";
import { serialiseInSlices } from "../../../data/account/sharedSave";
import { startStorage } from "../../../data/account/startStorage";
import { importArtifacts } from "../../../data/artifact/importArtifacts";
import type { ArtifactStore } from "../../../data/artifact/artifactStore";
import type { ArtifactRecord } from "../../../data/artifact/record";
import { plainCopy } from "../../../data/plainCopy";
import { accountKey } from "../../../data/storage/keys";
import { artifact, collection } from "../helpers/artifacts";
import { settle, testContext } from "../helpers/context";
import { recordNotifications } from "../helpers/recordingNotifier";

let stop: (() => void) | undefined;
afterEach(() => stop?.());

const first = (s: ArtifactStore) => s.allRecords()[0]!.id;

// The saver follows the store's change count, not the records: every way of
// changing the collection must reach storage.
describe("every change of the collection is saved", () => {
  it.each<[string, (s: ArtifactStore) => void]>([
    ["add", (s) => s.addArtifact(artifact({ level: 4 }))],
    ["add many", (s) => s.addMany([{ ...(plainCopy(artifact({ level: 8 })) as ArtifactRecord), id: 77, omit: false }])],
    ["remove", (s) => s.removeArtifact(first(s))],
    ["update", (s) => s.updateArtifact(first(s), { level: 12 })],
    ["toggle", (s) => s.toggleArtifact(first(s))],
    ["lock", (s) => s.lockArtifact(first(s))],
    ["unlock", (s) => s.unlockArtifact(first(s))],
    ["unlock all", (s) => s.unlockAll()],
    ["delete all", (s) => s.deleteAll()],
    ["load", (s) => s.init({ flower: [{ ...artifact({ level: 16 }), id: 5 }] })],
  ])("%s", async (_what, change) => {
    recordNotifications();
    const { ctx } = testContext();
    stop = await startStorage(ctx);
    ctx.artifacts.addArtifact(artifact(), true);
    ctx.artifacts.addArtifact(artifact({ position: "head", mainTag: { name: "critical", value: 0.311 } }));
    await settle(ctx);
    change(ctx.artifacts);
    await settle(ctx);
    expect(await ctx.backend.getItem(accountKey("artifacts", 1))).toEqual(ctx.artifacts.savedForm());
  });
});

describe("the collection's stored form", () => {
  it("is its JSON text, read back as the records, and the mirror file holds the same text", async () => {
    recordNotifications();
    const { ctx, dir } = testContext();
    stop = await startStorage(ctx);
    await ctx.backend.prompt();
    await ctx.backend.sync("local");
    ctx.artifacts.addArtifact(artifact(), true);
    await settle(ctx);
    const key = accountKey("artifacts", 1);
    const raw = await ctx.backend.localBackend.getRaw(key);
    expect(typeof raw).toBe("string");
    expect(JSON.parse(raw as string)).toEqual(ctx.artifacts.savedForm());
    expect(await ctx.backend.getItem(key)).toEqual(ctx.artifacts.savedForm());
    expect(dir.files.get(`${key}.json`)).toBe(raw);
  });
});

describe("a large collection's save", () => {
  it.each([
    ["an empty collection", {}],
    ["empty slot lists", { flower: [], head: [] }],
    ["generated records with extra fields", { flower: collection(40, 8), cup: collection(7, 9), head: [{ a: undefined, b: [1, { c: "x" }] }] }],
  ])("serialises %s in slices exactly as JSON.stringify", async (_what, bySlot) => {
    let pauses = 0;
    let t = 0;
    const text = await serialiseInSlices(bySlot as Record<string, unknown[]>, { sliceMs: 3, now: () => t++, pause: async () => void pauses++ });
    expect(text).toBe(JSON.stringify(bySlot));
    if (Object.values(bySlot).flat().length > 10) expect(pauses).toBeGreaterThan(2);
  });

  it("keeps a change made while its text was being made", async () => {
    recordNotifications();
    const { ctx } = testContext();
    stop = await startStorage(ctx);
    importArtifacts(ctx, { flower: collection(700, 3).map((a) => ({ ...a, position: "flower", mainTag: { name: "lifeStatic", value: a.star === 5 ? 4780 : 3571 }, normalTags: a.normalTags.filter((s) => s.name !== "lifeStatic") })) }, false, false);
    // The save of the import is under way (its text made between frames); a lock lands meanwhile.
    await new Promise((r) => setTimeout(r, 0));
    ctx.artifacts.lockArtifact(first(ctx.artifacts));
    await settle(ctx);
    await settle(ctx);
    expect(await ctx.backend.getItem(accountKey("artifacts", 1))).toEqual(ctx.artifacts.savedForm());
    expect(ctx.artifacts.artifactsCount.value).toBe(700);
  });
});
