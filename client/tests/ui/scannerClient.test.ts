import { describe, expect, it } from "vitest";
import { NOT_CONNECTED } from "../../ui/pages/artifacts/scanner/controlClient";
import { EventHub } from "../../ui/pages/artifacts/scanner/eventHub";
import { scanArgv } from "../../ui/pages/artifacts/scanner/scanArgs";
import { compareVersions } from "../../ui/pages/artifacts/scanner/version";
import { fakeRuntime, json } from "./scannerFakes";

describe("plug-in versions", () => {
  it.each([
    ["1.2.5", "1.2.5", 0],
    ["1.2.4", "1.2.5", -1],
    ["1.2.10", "1.2.5", 1],
    ["1.3", "1.2.5", 1],
    ["1.2", "1.2.5", -1],
    ["2", "1.2.5", 1],
    ["", "1.2.5", -1],
    ["1.2.x", "1.2.5", -1],
  ])("%j against %j is %i", (a, b, sign) => {
    expect(Math.sign(compareVersions(a, b))).toBe(sign);
  });
});

describe("scan arguments", () => {
  it.each([
    [{ "min-level": 0, "min-star": 5, number: 0 }, "--min-star 5 "],
    [{ "min-level": 0, "min-star": 0, number: 0 }, ""],
    [{ "min-level": 4, "min-star": 4, number: 100 }, "--min-level 4 --min-star 4 --number 100 "],
    [{ "min-level": Number.NaN, "min-star": 5, number: 0 }, "--min-star 5 "],
  ])("%j gives %j", (options, argv) => {
    expect(scanArgv(options)).toBe(argv);
  });
});

describe("event hub", () => {
  it("delivers in order, drops once-listeners after one event, and removes all of a name", () => {
    const hub = new EventHub();
    const got: string[] = [];
    hub.on("a", (d) => got.push(`on:${d}`));
    hub.once("a", (d) => got.push(`once:${d}`));
    hub.emit("a", 1);
    hub.emit("a", 2);
    hub.removeAll("a");
    hub.emit("a", 3);
    expect(got).toEqual(["on:1", "once:1", "on:2"]);
  });
});

describe("control client over HTTP", () => {
  it("sends the bearer token, no Content-Type without a body, and keeps the version", async () => {
    const f = fakeRuntime(() => json(200, { version: "1.2.6" }));
    const c = f.client();
    expect(await c.check()).toBe(true);
    expect(c.version).toBe("1.2.6");
    const { url, init } = f.calls[0]!;
    expect(url).toBe("http://127.0.0.1:32333/");
    expect(init.method).toBe("GET");
    expect(init.headers).toEqual({ Authorization: "Bearer 00000000-0000-4000-8000-000000000000" });
  });

  it.each([
    ["a refused connection", () => Promise.reject(new TypeError("fetch failed"))],
    ["an error status", () => json(500, {})],
    ["an answer that is no JSON", () => new Response("<html>", { status: 200 })],
  ])("check is false on %s", async (_what, route) => {
    const c = fakeRuntime(route as never).client();
    expect(await c.check()).toBe(false);
  });

  it("authorisation refused with 401 is false and opens no socket", async () => {
    const f = fakeRuntime(() => json(401, {}));
    expect(await f.client().authorize()).toBe(false);
    expect(f.sockets).toEqual([]);
  });

  it("authorisation keeps the plug-in's token and window, and opens the socket at /ws/<token>", async () => {
    const f = fakeRuntime(() => json(200, { token: "t-2", hwnd: 77 }));
    const c = f.client();
    expect(await c.authorize()).toBe(true);
    expect([c.token, c.hwnd, c.connected]).toEqual(["t-2", 77, true]);
    expect(f.sockets.map((s) => s.url)).toEqual(["ws://127.0.0.1:32333/ws/t-2"]);
    // A second authorisation reuses the socket.
    expect(await c.authorize()).toBe(true);
    expect(f.calls.length).toBe(1);
  });

  it("an answer without a token is a failure, not a connection", async () => {
    const c = fakeRuntime(() => json(200, { hwnd: 1 })).client();
    await expect(c.authorize()).rejects.toThrow("no token");
    expect(c.connected).toBe(false);
  });

  it("the scan result is fetched over HTTP; an error status fails", async () => {
    const ok = fakeRuntime(() => json(200, { version: "1", flower: [] })).client();
    expect(await ok.fetchResult()).toEqual({ version: "1", flower: [] });
    const bad = fakeRuntime(() => json(404, {})).client();
    await expect(bad.fetchResult()).rejects.toThrow("404");
  });
});

describe("control client over the websocket", () => {
  async function connected() {
    const f = fakeRuntime(() => json(200, { token: "tok" }));
    const c = f.client();
    await c.authorize();
    return { f, c, socket: f.sockets[0]! };
  }

  it("invoking without a websocket fails", async () => {
    await expect(fakeRuntime(() => json(200, {})).client().invoke("GET", "/api/windows")).rejects.toThrow(NOT_CONNECTED);
  });

  it("sends {id, action, data} and resolves with the data of the message carrying that id", async () => {
    const { c, socket } = await connected();
    const answer = c.invoke("POST", "/api/Nimbra", { a: "1 2" }, { argv: "--min-star 5 " });
    const sent = socket.sent[0] as { id: string; action: string; data: Record<string, unknown> };
    expect(sent.id).toBe(Math.round(1000 * 1_700_000_000_000 + 500).toString(16));
    expect(sent.action).toBe("api");
    expect(sent.data).toEqual({ url: "/api/Nimbra?a=1+2", method: "POST", body: JSON.stringify({ argv: "--min-star 5 " }) });
    socket.message({ id: "other", data: "not mine" });
    socket.message({ id: sent.id, data: { status: 201 } });
    expect(await answer).toEqual({ status: 201 });
  });

  it("messages without an id arrive as events named by their action; unreadable ones are dropped", async () => {
    const { c, socket } = await connected();
    const got: unknown[] = [];
    c.events.on("Nimbra-output", (d) => got.push(d));
    socket.message("{not json");
    socket.message({ action: "Nimbra-output", data: "line 1" });
    expect(got).toEqual(["line 1"]);
  });

  it("a closed socket is forgotten and the calls waiting on it fail", async () => {
    const { c, socket } = await connected();
    const waiting = c.listWindows();
    socket.close();
    await expect(waiting).rejects.toThrow(NOT_CONNECTED);
    expect(c.connected).toBe(false);
  });
});

describe("launching the plug-in", () => {
  const UNSIGNED =
    "cocogoat-control://launch?register-token=00000000-0000-4000-8000-000000000000&register-origin=http%3A%2F%2F127.0.0.1%3A5000";

  it("opens the plug-in's scheme with the token and the page's origin", async () => {
    const f = fakeRuntime(() => json(200, {}));
    await f.client().launch();
    expect(f.hidden).toEqual([UNSIGNED]);
    expect(f.calls).toEqual([]);
  });

  it.each([
    ["a signed address of the scheme is used", 201, "cocogoat-control://launch?signed=1", "cocogoat-control://launch?signed=1"],
    ["an answer leading elsewhere is not followed", 201, "https://elsewhere.invalid/x", null],
    ["another status is not followed", 200, "cocogoat-control://launch?signed=1", null],
  ])("%s", async (_what, status, url, opened) => {
    const f = fakeRuntime(() => json(status, { url }));
    f.setSigning("http://127.0.0.1:9/sign");
    await f.client().launch();
    expect(f.calls[0]!.url.startsWith("http://127.0.0.1:9/sign?register-token=")).toBe(true);
    expect(f.hidden).toEqual([opened ?? UNSIGNED]);
  });
});
