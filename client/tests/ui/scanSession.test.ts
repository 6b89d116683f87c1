import { afterEach, beforeEach, describe, expect, it, onTestFinished, vi } from "vitest";
import type { ScannerControlClient } from "../../ui/pages/artifacts/scanner/controlClient";
import { EventHub } from "../../ui/pages/artifacts/scanner/eventHub";
import { createScanSession, isGameWindow, RETRY_MS, UPGRADE_POLL_MS } from "../../ui/pages/artifacts/scanner/scanSession";
import { i18n, t as say } from "../../ui/i18n";

/** A scripted plug-in client: each answer can be changed per test. */
function fakeClient() {
  const calls: string[] = [];
  const c = {
    connected: false,
    version: "1.2.5",
    events: new EventHub(),
    alive: [true] as boolean[],
    authorized: true,
    windows: [{ title: "原神", hWnd: 42 }] as { title: string; hWnd: number }[],
    upgradeStatus: 201 as number | undefined,
    progress: [] as { msg?: string; total?: number; downloaded?: number }[],
    result: { flower: [] } as unknown,
    fetchFails: false,
    async check() {
      calls.push("check");
      return c.alive.length > 1 ? c.alive.shift()! : c.alive[0]!;
    },
    async launch() {
      calls.push("launch");
    },
    async authorize() {
      calls.push("authorize");
      if (c.authorized) c.connected = true;
      return c.authorized;
    },
    async listWindows() {
      calls.push("windows");
      return c.windows;
    },
    async activateWindow(h: number) {
      calls.push(`activate ${h}`);
    },
    async startUpgrade() {
      calls.push("upgrade");
      return c.upgradeStatus;
    },
    async upgradeProgress() {
      return c.progress.shift() ?? { msg: "done" };
    },
    async startScan(argv: string) {
      calls.push(`scan ${argv}`);
    },
    async fetchResult() {
      calls.push("fetch");
      if (c.fetchFails) throw new Error("gone");
      return c.result;
    },
  };
  return { c, calls };
}

function session(over: Partial<{ importResult: (r: unknown, d: boolean, b: boolean) => void | Promise<void> }> = {}) {
  const { c, calls } = fakeClient();
  const logs: string[] = [];
  const imported: unknown[][] = [];
  const s = createScanSession({
    client: c as unknown as ScannerControlClient,
    importResult: over.importResult ?? ((r, d, b) => void imported.push([r, d, b])),
    gameTitles: { zh: "原神", en: "Genshin Impact" },
    log: (l) => void logs.push(l),
    setTimer: (fn, ms) => setTimeout(fn, ms),
    clearTimer: (h) => clearTimeout(h as ReturnType<typeof setTimeout>),
  });
  return { s, c, calls, logs, imported };
}

beforeEach(() => {
  vi.useFakeTimers();
});
afterEach(() => {
  vi.useRealTimers();
});

describe("game windows", () => {
  it.each([
    ["原神", true],
    ["GENSHIN IMPACT", true],
    ["Genshin Impact Launcher", true],
    ["Notepad", false],
    ["", false],
  ])("%j is the game: %s", (title, yes) => {
    expect(isGameWindow({ title, hWnd: 1 }, { zh: "原神", en: "Genshin Impact" })).toBe(yes);
  });
});

describe("connecting", () => {
  it("a plug-in that does not answer is launched once, then polled every 2 s until it answers", async () => {
    const { s, c, calls, logs } = session();
    c.alive = [false, false, false, true];
    s.open();
    await vi.advanceTimersByTimeAsync(0);
    expect(calls).toEqual(["check", "launch", "check"]);
    expect(logs).toEqual([say("scan.pingTimeout")]);
    expect(s.state.display).toBe("notFound");
    await vi.advanceTimersByTimeAsync(RETRY_MS);
    expect(calls.slice(3)).toEqual(["check"]);
    await vi.advanceTimersByTimeAsync(RETRY_MS);
    expect(calls.slice(4, 7)).toEqual(["check", "authorize", "windows"]);
    expect(s.state.step).toBe(2);
    expect(s.state.hwnd).toBe(42);
    expect(s.state.connected).toBe(true);
  });

  it("closing the dialog stops the polling", async () => {
    const { s, c, calls } = session();
    c.alive = [false];
    s.open();
    await vi.advanceTimersByTimeAsync(0);
    s.close();
    await vi.advanceTimersByTimeAsync(10 * RETRY_MS);
    expect(calls).toEqual(["check", "launch", "check"]);
  });

  it.each([
    ["an old plug-in", (c: ReturnType<typeof fakeClient>["c"]) => void (c.version = "1.2.4"), "needUpdate"],
    ["a refusal", (c: ReturnType<typeof fakeClient>["c"]) => void (c.authorized = false), "refused"],
    ["no game window", (c: ReturnType<typeof fakeClient>["c"]) => void (c.windows = [{ title: "Notepad", hWnd: 1 }]), "noGame"],
  ])("%s stops at step 1 with its display, without polling", async (_what, arrange, display) => {
    const { s, c, calls } = session();
    arrange(c);
    s.open();
    await vi.advanceTimersByTimeAsync(5 * RETRY_MS);
    expect(s.state.step).toBe(1);
    expect(s.state.display).toBe(display);
    expect(calls.filter((x) => x === "check").length).toBe(1);
  });

  it("an attempt already running is not doubled unless forced", async () => {
    const { s, calls } = session();
    const first = s.connect(true);
    const second = s.connect(false);
    await Promise.all([first, second]);
    expect(calls.filter((x) => x === "check").length).toBe(1);
  });
});

describe("update check", () => {
  it("reports each message with its progress, and moves to the options when done", async () => {
    const { s, c } = session();
    c.progress = [{ msg: "started" }, { msg: "downloading", total: 200, downloaded: 50 }, { msg: "done" }];
    s.open();
    await vi.advanceTimersByTimeAsync(0);
    expect(s.state.step).toBe(2);
    await vi.advanceTimersByTimeAsync(UPGRADE_POLL_MS);
    expect(s.state.statusText).toBe("正在检查更新...[0]  0%");
    await vi.advanceTimersByTimeAsync(UPGRADE_POLL_MS);
    expect([s.state.statusText, s.state.progress]).toEqual(["正在下载更新...  25%", 25]);
    await vi.advanceTimersByTimeAsync(UPGRADE_POLL_MS);
    expect([s.state.statusText, s.state.progress, s.state.step]).toEqual(["更新完成", 100, 3]);
  });

  it.each([
    [{ msg: "noupdate" }, "没有更新", 3, "zh-cn"],
    [{ msg: "exploded" }, "错误：exploded", 2, "zh-cn"],
    [{ msg: "noupdate" }, "No update", 3, "en"],
    [{ msg: "exploded" }, "Error: exploded", 2, "en"],
  ] as const)("%j shows %j at step %i (%s)", async (message, text, step, language) => {
    await i18n.setLocale(language);
    onTestFinished(() => i18n.setLocale("zh-cn"));
    const { s, c } = session();
    c.progress = [message];
    s.open();
    await vi.advanceTimersByTimeAsync(UPGRADE_POLL_MS * 3);
    expect([s.state.statusText, s.state.step]).toEqual([text, step]);
  });

  it("another first status leaves the dialog at step 2", async () => {
    const { s, c } = session();
    c.upgradeStatus = 500;
    s.open();
    await vi.advanceTimersByTimeAsync(UPGRADE_POLL_MS * 5);
    expect(s.state.step).toBe(2);
  });

  it("opening again after a connection skips the connection step", async () => {
    const { s, calls } = session();
    s.open();
    await vi.advanceTimersByTimeAsync(UPGRADE_POLL_MS * 3);
    s.close();
    calls.length = 0;
    s.open();
    expect(s.state.step).toBe(2);
    await vi.advanceTimersByTimeAsync(UPGRADE_POLL_MS * 3);
    expect(calls).toEqual(["upgrade"]);
    expect(s.state.step).toBe(3);
  });
});

describe("scanning", () => {
  async function ready() {
    const t = session();
    t.s.open();
    await vi.advanceTimersByTimeAsync(UPGRADE_POLL_MS * 3);
    t.calls.length = 0;
    return t;
  }

  it("activates the game window, sends the argv, and imports the result after exit", async () => {
    const t = await ready();
    t.s.state.deleteUnseen = true;
    await t.s.startScan();
    expect(t.calls).toEqual(["activate 42", "scan --min-star 5 "]);
    t.c.events.emit("Nimbra-output", "reading 1/10");
    t.c.events.emit("Nimbra", "running");
    t.c.events.emit("Nimbra", "exit");
    await vi.advanceTimersByTimeAsync(0);
    expect(t.s.state.output).toEqual([
      "reading 1/10",
      "[NIMBRA STAT] running",
      "[NIMBRA STAT] exit",
      say("scan.fetching"),
      say("scan.done"),
    ]);
    expect(t.imported).toEqual([[{ flower: [] }, true, false]]);
  });

  it("a second scan drops the first one's listeners and output", async () => {
    const t = await ready();
    await t.s.startScan();
    t.c.events.emit("Nimbra-output", "old");
    await t.s.startScan();
    expect(t.c.events.count("Nimbra")).toBe(1);
    expect(t.c.events.count("Nimbra-output")).toBe(1);
    t.c.events.emit("Nimbra-output", "new");
    expect(t.s.state.output).toEqual(["new"]);
  });

  it("a failed fetch and a failed import end with their error lines", async () => {
    const t = await ready();
    t.c.fetchFails = true;
    await t.s.startScan();
    t.c.events.emit("Nimbra", "exit");
    await vi.advanceTimersByTimeAsync(0);
    expect(t.s.state.output.at(-1)).toBe(say("scan.fetchFailed") + "gone");

    const u = session({ importResult: () => { throw new Error("Wrong format: x"); } });
    u.s.open();
    await vi.advanceTimersByTimeAsync(UPGRADE_POLL_MS * 3);
    await u.s.startScan();
    u.c.events.emit("Nimbra", "exit");
    await vi.advanceTimersByTimeAsync(0);
    expect(u.s.state.output.at(-1)).toBe(say("scan.importFailed") + "Wrong format: x");
  });

  it("waits for a merge made between frames: done once it ends, its failure told", async () => {
    let finish: (failure?: Error) => void = () => undefined;
    const u = session({ importResult: () => new Promise<void>((resolve, reject) => (finish = (f) => (f ? reject(f) : resolve()))) });
    u.s.open();
    await vi.advanceTimersByTimeAsync(UPGRADE_POLL_MS * 3);
    for (const failure of [undefined, new Error("Wrong format: y")]) {
      await u.s.startScan();
      u.c.events.emit("Nimbra", "exit");
      await vi.advanceTimersByTimeAsync(0);
      expect(u.s.state.output.at(-1)).not.toBe(say("scan.done"));
      finish(failure);
      await vi.advanceTimersByTimeAsync(0);
      expect(u.s.state.output.at(-1)).toBe(failure ? say("scan.importFailed") + failure.message : say("scan.done"));
    }
  });
});
