import { describe, expect, it } from "vitest";
import { LocalBackend } from "../../../data/storage/localBackend";

const meta = (t: number) => ({ version: 1, lastModified: t });

describe("LocalBackend", () => {
  it("gives null for an absent key and values as stored, JSON text parsed", async () => {
    const local = new LocalBackend();
    expect(await local.getItem("zelo_accounts")).toBeNull();
    await local.setItem("a", { list: [1, 2], nested: { ok: true } }, meta(5));
    await local.setItem("b", '{"fromText":1}', meta(6));
    expect(await local.getItem("a")).toEqual({ list: [1, 2], nested: { ok: true } });
    expect(await local.getItem("b")).toEqual({ fromText: 1 });
    expect(await local.getMeta()).toEqual(meta(6));
  });

  it("refuses text that is not JSON with an error naming the key", async () => {
    const local = new LocalBackend();
    await local.setItem("broken", "{not json", meta(1));
    await expect(local.getItem("broken")).rejects.toThrow(/"broken".*not JSON/);
    expect(await local.getRaw("broken")).toBe("{not json");
  });

  it("stamps every write and removal with the meta record", async () => {
    const local = new LocalBackend();
    await local.setItem("k", 1, meta(10));
    await local.removeItem("k", meta(11));
    expect(await local.getItem("k")).toBeNull();
    expect(await local.getMeta()).toEqual(meta(11));
  });

  it("exports every entry but the meta, and an import replaces the whole content", async () => {
    const a = new LocalBackend();
    await a.setItem("x", [1], meta(1));
    await a.setItem("y", { z: 2 }, meta(2));
    const [entries, m] = await a.exportContent();
    expect(new Map(entries)).toEqual(new Map([["x", [1]], ["y", { z: 2 }]]));
    expect(m).toEqual(meta(2));

    const b = new LocalBackend("other");
    await b.setItem("stale", true, meta(0));
    await b.importContent(entries, m);
    expect(await b.getItem("stale")).toBeNull();
    expect(await b.getItem("y")).toEqual({ z: 2 });
    expect(await b.getMeta()).toEqual(meta(2));
  });
});
