// The pages' kept set-ups: stored per account under the stores' rules (saved after a change,
// read back at load, refused values kept aside, removed with the account, merged between tabs).
import { describe, expect, it } from "vitest";
import { removeAccount, switchAccount } from "../../../data/account/accountOps";
import { loadAccountData } from "../../../data/account/loadAccount";
import { mergeStored } from "../../../data/account/recordForms";
import { accountKey } from "../../../data/storage/keys";
import { settle } from "../helpers/context";
import { startedStorage } from "../helpers/startedStorage";

const started = startedStorage();

describe("kept page states", () => {
  it("are saved per account, read back at the next load, and kept apart between accounts", async () => {
    const { ctx } = await started();
    ctx.pages.put("team", { members: { presets: ["Hu"], weights: [1] } });
    await settle(ctx);
    expect(await ctx.backend.getItem(accountKey("pages", 1))).toEqual({ team: { members: { presets: ["Hu"], weights: [1] } } });

    const loads = ctx.pages.state.loads;
    const other = ctx.accounts.addAccount("other");
    await switchAccount(ctx, other);
    await settle(ctx);
    expect(ctx.pages.get("team")).toBeUndefined();
    expect(ctx.pages.state.loads).toBeGreaterThan(loads);
    ctx.pages.put("team", { members: { presets: ["Xq"], weights: [0.5] } });
    await settle(ctx);

    await switchAccount(ctx, 1);
    await settle(ctx);
    expect(ctx.pages.get("team")).toEqual({ members: { presets: ["Hu"], weights: [1] } });
    await removeAccount(ctx, other);
    await settle(ctx);
    expect(await ctx.backend.getItem(accountKey("pages", other))).toBeNull();
  });

  it("keep a stored value that is not a record of pages aside, and start empty", async () => {
    const { ctx, rec } = await started();
    await ctx.backend.setItem(accountKey("pages", 1), ["not", "pages"]);
    await loadAccountData(ctx);
    await settle(ctx);
    expect(ctx.pages.state.pages).toEqual({});
    const [entries] = await ctx.backend.localBackend.exportContent();
    expect(entries.some(([k]) => k.startsWith(`${accountKey("pages", 1)}_unreadable_`))).toBe(true);
    expect(rec.errors.length).toBeGreaterThan(0);
  });

  it("from two tabs keep each tab's own page", () => {
    const base = { plan: { v: 1 }, team: { v: 1 } };
    const ours = { plan: { v: 2 }, team: { v: 1 } };
    const theirs = { plan: { v: 1 }, team: { v: 3 }, bestSet: { v: 1 } };
    expect(mergeStored("pages", base, ours, theirs)).toEqual({ plan: { v: 2 }, team: { v: 3 }, bestSet: { v: 1 } });
  });
});
