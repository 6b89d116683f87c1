import { afterEach, describe, expect, it, vi } from "vitest";
import { startStorage } from "../../../data/account/startStorage";
import { accountKey } from "../../../data/storage/keys";
import { artifact } from "../helpers/artifacts";
import { settle, testContext } from "../helpers/context";
import { recordNotifications } from "../helpers/recordingNotifier";

let stop: (() => void) | undefined;
afterEach(() => stop?.());

describe("start-up", () => {
  it("on a first start stores the schema, the default account and null data for account 1", async () => {
    recordNotifications();
    const { ctx } = testContext();
    stop = await startStorage(ctx);
    await settle(ctx);
    const get = (k: string) => ctx.backend.getItem(k);
    expect(await get("zelo_meta")).toEqual({ version: 1 });
    expect(await get("zelo_accounts")).toEqual({ currentAccountId: 1, allAccounts: [{ id: 1, name: "default" }] });
    for (const kind of ["artifacts", "presets", "kumi"] as const) expect(await get(accountKey(kind, 1))).toBeNull();
    expect(ctx.artifacts.artifactsCount.value).toBe(0);
    expect(ctx.presets.count.value).toBe(0);
    expect(ctx.kumi.dirs.value.map((d) => d.id)).toEqual([0, 1]);
  });

  it("moves the legacy page-local keys to account 1 and leaves them in place", async () => {
    recordNotifications();
    const { ctx, page } = testContext();
    const legacy = { flower: [{ ...artifact(), id: 7 }], feather: [], sand: [], cup: [], head: [] };
    page.setItem("artifacts", JSON.stringify(legacy));
    page.setItem("kumi2", JSON.stringify([{ id: 0, title: "默认收藏夹", dir: true, children: [] }]));
    page.setItem("presets5", JSON.stringify({}));
    stop = await startStorage(ctx);
    await settle(ctx);
    expect(ctx.artifacts.getArtifact(7)?.setName).toBe("crimsonWitch");
    expect(((await ctx.backend.getItem(accountKey("artifacts", 1))) as typeof legacy).flower[0]!.id).toBe(7);
    expect(page.getItem("artifacts")).toBe(JSON.stringify(legacy));
    expect(page.getItem("kumi2")).not.toBeNull();
  });

  it("keeps a legacy key that is not JSON and says so", async () => {
    const rec = recordNotifications();
    const { ctx, page } = testContext();
    page.setItem("presets5", "{broken");
    stop = await startStorage(ctx);
    expect(rec.errors.some((e) => e.includes("presets5"))).toBe(true);
    expect(page.getItem("presets5")).toBe("{broken");
    expect(await ctx.backend.getItem("zelo_meta")).toEqual({ version: 1 });
  });

  it("loads nothing and writes nothing over data of another schema version", async () => {
    const rec = recordNotifications();
    const { ctx } = testContext();
    await ctx.backend.setItem("zelo_meta", { version: 2 });
    await ctx.backend.setItem(accountKey("artifacts", 1), { future: true });
    stop = await startStorage(ctx);
    ctx.artifacts.addArtifact(artifact());
    ctx.accounts.addAccount("x");
    await settle(ctx);
    expect(rec.errors).toHaveLength(1);
    expect(await ctx.backend.getItem(accountKey("artifacts", 1))).toEqual({ future: true });
    expect(await ctx.backend.getItem("zelo_accounts")).toBeNull();
  });

  it("says the store cannot be opened, not that its version is unknown, and tells of every change left unsaved", async () => {
    const rec = recordNotifications();
    const { ctx } = testContext();
    vi.spyOn(ctx.backend, "getItem").mockRejectedValue(new Error("Database directory is not writable"));
    const written = vi.spyOn(ctx.backend, "setItem");
    stop = await startStorage(ctx);
    expect(rec.errors).toHaveLength(1);
    expect(rec.errors[0]).toContain("Database directory is not writable");
    expect(rec.errors[0]).not.toContain("version");
    ctx.artifacts.addArtifact(artifact());
    await settle(ctx);
    ctx.accounts.addAccount("x");
    await settle(ctx);
    expect(rec.errors.slice(1)).toEqual([
      expect.stringContaining(`Not saved: ${accountKey("artifacts", 1)} (Database directory is not writable)`),
      expect.stringContaining("Not saved: zelo_accounts (Database directory is not writable)"),
    ]);
    expect(written).not.toHaveBeenCalled();
  });

  it("keeps a copy of a stored value its store refuses, and loads the rest", async () => {
    const rec = recordNotifications();
    const { ctx } = testContext();
    await ctx.backend.setItem("zelo_meta", { version: 1 });
    await ctx.backend.setItem(accountKey("artifacts", 1), "{not json");
    await ctx.backend.setItem(accountKey("presets", 1), { p: { name: "p", item: {}, version: 3 } });
    stop = await startStorage(ctx);
    await settle(ctx);
    expect(rec.errors).toHaveLength(1);
    const [entries] = await ctx.backend.localBackend.exportContent();
    const backup = entries.find(([k]) => k.startsWith("zelo_account_artifacts_1_unreadable_"));
    expect(backup?.[1]).toBe("{not json");
    expect(ctx.presets.getPreset("p")).toBeDefined();
  });

  it("keeps a copy when some stored records are broken, and loads the good ones", async () => {
    const rec = recordNotifications();
    const { ctx } = testContext();
    await ctx.backend.setItem("zelo_meta", { version: 1 });
    const stored = { flower: [{ ...artifact(), id: 1 }, { setName: "crimsonWitch" }] };
    await ctx.backend.setItem(accountKey("artifacts", 1), stored);
    stop = await startStorage(ctx);
    await settle(ctx);
    expect(ctx.artifacts.artifactsCount.value).toBe(1);
    expect(rec.errors).toHaveLength(1);
    const [entries] = await ctx.backend.localBackend.exportContent();
    expect(entries.find(([k]) => k.includes("_unreadable_"))?.[1]).toEqual(stored);
  });
});
