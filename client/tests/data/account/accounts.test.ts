import { describe, expect, it } from "vitest";
import { removeAccount, switchAccount } from "../../../data/account/accountOps";
import { clearLocalStorage } from "../../../data/account/clearStorage";
import { syncDirectory } from "../../../data/account/directorySync";
import { accountKey } from "../../../data/storage/keys";
import { artifact } from "../helpers/artifacts";
import { settle } from "../helpers/context";
import { holdWrites } from "../helpers/memoryDirectory";
import { startedStorage } from "../helpers/startedStorage";

const started = startedStorage();

describe("accounts", () => {
  it("gives ids that only grow until the next load recomputes them", async () => {
    const { ctx } = await started();
    const a = ctx.accounts;
    expect([a.addAccount("two"), a.addAccount("three")]).toEqual([2, 3]);
    await removeAccount(ctx, 2);
    expect(a.addAccount("four")).toBe(4);
    await settle(ctx);
    a.init(await ctx.backend.getItem("zelo_accounts"));
    expect(a.state.allAccounts.map((x) => x.id)).toEqual([1, 3, 4]);
    expect(a.addAccount("five")).toBe(5);
  });

  it("refuses to remove the current account, and removes another's three keys", async () => {
    const { ctx } = await started();
    const id = ctx.accounts.addAccount("other");
    await ctx.backend.setItem(accountKey("kumi", id), []);
    await removeAccount(ctx, 1);
    expect(ctx.accounts.state.allAccounts).toHaveLength(2);
    await removeAccount(ctx, id);
    await settle(ctx);
    expect(ctx.accounts.state.allAccounts.map((x) => x.id)).toEqual([1]);
    const [entries] = await ctx.backend.localBackend.exportContent();
    expect(entries.map(([k]) => k).filter((k) => k.endsWith(`_${id}`))).toEqual([]);
  });

  it.each([
    ["", "default"],
    ["   ", "default"],
    ["Main", "Main"],
  ])("renaming to %j leaves the name %j", async (name, expected) => {
    const { ctx } = await started();
    ctx.accounts.changeAccountName(1, name);
    expect(ctx.accounts.currentAccountName.value).toBe(expected);
  });

  it("saves a plain copy of a store after every change, and nothing while loading", async () => {
    const { ctx } = await started();
    const id = ctx.artifacts.addArtifact(artifact());
    await settle(ctx);
    const saved = (await ctx.backend.getItem(accountKey("artifacts", 1))) as { flower: { id: number }[] };
    expect(saved.flower.map((a) => a.id)).toEqual([id]);

    ctx.artifacts.lockArtifact(id);
    ctx.presets.addOrOverwrite("p", { name: "" } as never);
    ctx.kumi.createDir("mine");
    await settle(ctx);
    expect(((await ctx.backend.getItem(accountKey("artifacts", 1))) as { flower: { omit: boolean }[] }).flower[0]!.omit).toBe(true);
    expect(Object.keys((await ctx.backend.getItem(accountKey("presets", 1))) as object)).toEqual(["p"]);
    expect(((await ctx.backend.getItem(accountKey("kumi", 1))) as { title: string }[]).map((k) => k.title)).toContain("mine");

    // Loading writes nothing back: a stored value the store would rewrite stays as it is.
    const stored = { flower: [{ ...artifact(), id: 5 }] };
    await ctx.backend.setItem(accountKey("artifacts", 1), stored);
    const { loadAccountData } = await import("../../../data/account/loadAccount");
    await loadAccountData(ctx);
    await settle(ctx);
    expect(await ctx.backend.getItem(accountKey("artifacts", 1))).toEqual(stored);
  });

  it("switches accounts only after queued writes of the old one have landed", async () => {
    const { ctx, dir } = await started();
    await ctx.backend.prompt();
    await syncDirectory(ctx, "local");
    expect(ctx.accounts.state.syncStatus).toBe("synced");
    const other = ctx.accounts.addAccount("other");
    await settle(ctx);
    await ctx.backend.setItem(accountKey("artifacts", other), { head: [{ ...artifact({ position: "head", mainTag: { name: "critical", value: 0.311 } }), id: 77 }] });

    const gate = holdWrites(dir);
    const mine = ctx.artifacts.addArtifact(artifact());
    const switching = switchAccount(ctx, other);
    await new Promise((r) => setTimeout(r, 0));
    expect(ctx.accounts.state.currentAccountId).toBe(1);
    gate.open();
    await switching;
    await settle(ctx);

    expect(ctx.accounts.state.currentAccountId).toBe(other);
    expect(ctx.artifacts.allRecords().map((a) => a.id)).toEqual([77]);
    const old = dir.json(`${accountKey("artifacts", 1)}.json`) as { flower: { id: number }[] };
    expect(old.flower.map((a) => a.id)).toEqual([mine]);
    const now = dir.json(`${accountKey("artifacts", other)}.json`) as { head: { id: number }[]; flower?: unknown[] };
    expect(now.head.map((a) => a.id)).toEqual([77]);
    expect(ctx.accounts.state.syncStatus).toBe("synced");
  });

  it("returns to \"no sync\" when the mirror stops on a conflict", async () => {
    const { ctx, dir } = await started();
    await ctx.backend.prompt();
    await syncDirectory(ctx, "local");
    dir.files.set("backend_meta.json", JSON.stringify({ version: 1, lastModified: 3 }));
    ctx.artifacts.addArtifact(artifact());
    await settle(ctx);
    expect(ctx.accounts.state.syncStatus).toBe("no sync");
    expect(((await ctx.backend.getItem(accountKey("artifacts", 1))) as { flower: unknown[] }).flower).toHaveLength(1);
  });

  it("clearing empties both stores; the next start migrates again and the stores keep their content", async () => {
    const { ctx, page } = await started();
    page.setItem("zelo-lang", "en");
    ctx.artifacts.addArtifact(artifact());
    await settle(ctx);
    await clearLocalStorage(ctx);
    expect(page.items.size).toBe(0);
    expect((await ctx.backend.localBackend.exportContent())[0]).toEqual([]);
    expect(await ctx.backend.getItem("zelo_meta")).toBeNull();
    expect(ctx.artifacts.artifactsCount.value).toBe(1);
    ctx.artifacts.addArtifact(artifact({ level: 16 }));
    await settle(ctx);
    expect(((await ctx.backend.getItem(accountKey("artifacts", 1))) as { flower: unknown[] }).flower).toHaveLength(2);
  });
});
