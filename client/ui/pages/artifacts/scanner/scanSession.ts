import { reactive } from "vue";
import type { ScannerControlClient, GameWindow } from "./controlClient";
import { DEFAULT_SCAN_OPTIONS, scanArgv, type ScanOptions } from "./scanArgs";
import { t } from "../../../i18n";
import { fill } from "../importWords";
import { compareVersions, MIN_PLUGIN_VERSION } from "./version";

export const RETRY_MS = 2000;
/** The steps the plug-in's update check reports on the way (texts scan.upgrade.<step>). */
const UPGRADE_STEPS = ["started", "prechecking", "prehashing", "prechecksum", "downloading", "checksum"];
export const UPGRADE_POLL_MS = 80;

export type ConnectDisplay = "connecting" | "notFound" | "needUpdate" | "refused" | "noGame";

export interface SessionDeps {
  client: ScannerControlClient;
  /** Merge a scan result into the collection (a large one between frames: then a promise). */
  importResult(result: unknown, deleteUnseen: boolean, backupImportFolder: boolean): void | Promise<void>;
  gameTitles: { zh: string; en: string };
  log(line: string): void;
  setTimer(fn: () => void, ms: number): unknown;
  clearTimer(handle: unknown): void;
}

/** Whether a window is the game's: its Chinese name as is, its English name ignoring case. */
export function isGameWindow(w: GameWindow, titles: { zh: string; en: string }): boolean {
  const title = typeof w?.title === "string" ? w.title : "";
  return (titles.zh !== "" && title.includes(titles.zh)) || (titles.en !== "" && title.toLowerCase().includes(titles.en.toLowerCase()));
}

function errorText(e: unknown): string {
  return e instanceof Error ? e.message : String(e);
}

/**
 * The scanner dialog's state and its four steps: connect, update check,
 * options, running. Lives as long as the interface, so an authorised
 * connection is reused when the dialog opens again.
 */
export function createScanSession(deps: SessionDeps) {
  const state = reactive({
    connected: false,
    step: 1 as 1 | 2 | 3 | 4,
    display: "connecting" as ConnectDisplay,
    statusText: t("scan.checkingUpdate"),
    progress: 0,
    options: { ...DEFAULT_SCAN_OPTIONS } as ScanOptions,
    output: [] as string[],
    deleteUnseen: false,
    backupImportFolder: false,
    hwnd: -1,
    version: "",
    open: false,
  });

  let connecting = false;
  let launchTried = false;
  let retryTimer: unknown = null;
  let pollTimer: unknown = null;

  function stopTimers(): void {
    if (retryTimer !== null) deps.clearTimer(retryTimer);
    if (pollTimer !== null) deps.clearTimer(pollTimer);
    retryTimer = pollTimer = null;
  }

  async function connect(force: boolean): Promise<void> {
    if (connecting && !force) return;
    connecting = true;
    state.display = "connecting";
    try {
      const c = deps.client;
      let alive = await c.check();
      if (!alive && !launchTried) {
        await c.launch();
        alive = await c.check();
      }
      if (!alive) {
        deps.log(t("scan.pingTimeout"));
        launchTried = true;
        state.display = "notFound";
        // Polling stops with the dialog: a closed dialog has nobody to connect for.
        if (state.open) retryTimer = deps.setTimer(() => void connect(false), RETRY_MS);
        return;
      }
      state.version = c.version;
      if (compareVersions(c.version, MIN_PLUGIN_VERSION) < 0) {
        state.display = "needUpdate";
        return;
      }
      if (!(await c.authorize())) {
        state.display = "refused";
        return;
      }
      const game = (await c.listWindows()).find((w) => isGameWindow(w, deps.gameTitles));
      if (!game) {
        state.display = "noGame";
        return;
      }
      state.hwnd = game.hWnd;
      state.connected = true;
      state.step = 2;
      void checkUpdate();
    } catch (e) {
      deps.log(`[webcontrol] ${errorText(e)}`);
      state.display = "notFound";
    } finally {
      connecting = false;
    }
  }

  async function checkUpdate(): Promise<void> {
    state.statusText = t("scan.checkingUpdate");
    state.progress = 0;
    let status: number | undefined;
    try {
      status = await deps.client.startUpgrade();
    } catch (e) {
      state.statusText = fill(t("scan.error"), { reason: errorText(e) });
      return;
    }
    if (status !== 201) return;
    const poll = async () => {
      pollTimer = null;
      if (!state.open) return;
      let p;
      try {
        p = await deps.client.upgradeProgress();
      } catch (e) {
        state.statusText = fill(t("scan.error"), { reason: errorText(e) });
        return;
      }
      const msg = String(p.msg);
      if (msg === "done" || msg === "noupdate") {
        state.statusText = msg === "done" ? t("scan.updateDone") : t("scan.noUpdate");
        state.progress = 100;
        state.step = 3;
        return;
      }
      const text = UPGRADE_STEPS.includes(msg) ? t(`scan.upgrade.${msg}`) : undefined;
      if (text === undefined) {
        state.statusText = fill(t("scan.error"), { reason: msg });
        return;
      }
      const ratio = Number(p.downloaded) / Number(p.total);
      state.progress = Number.isFinite(ratio) ? Math.floor(ratio * 100) : 0;
      state.statusText = `${text}  ${state.progress}%`;
      pollTimer = deps.setTimer(() => void poll(), UPGRADE_POLL_MS);
    };
    pollTimer = deps.setTimer(() => void poll(), UPGRADE_POLL_MS);
  }

  /** The dialog opens: a reused connection starts at the update check. */
  function open(): void {
    state.open = true;
    state.connected = deps.client.connected;
    state.step = state.connected ? 2 : 1;
    if (state.connected) void checkUpdate();
    else void connect(true);
  }

  function close(): void {
    state.open = false;
    stopTimers();
  }

  async function onStat(value: unknown): Promise<void> {
    state.output.push(t("scan.statPrefix") + String(value));
    if (value !== "exit") return;
    state.output.push(t("scan.fetching"));
    let result: unknown;
    try {
      result = await deps.client.fetchResult();
    } catch (e) {
      state.output.push(t("scan.fetchFailed") + errorText(e));
      return;
    }
    try {
      await deps.importResult(result, state.deleteUnseen, state.backupImportFolder);
    } catch (e) {
      state.output.push(t("scan.importFailed") + errorText(e));
      return;
    }
    state.output.push(t("scan.done"));
  }

  async function startScan(): Promise<void> {
    const c = deps.client;
    state.step = 4;
    c.events.removeAll("Nimbra");
    c.events.removeAll("Nimbra-output");
    state.output = [];
    c.events.on("Nimbra", (v) => void onStat(v));
    c.events.on("Nimbra-output", (line) => state.output.push(String(line)));
    try {
      if (state.hwnd !== -1) await c.activateWindow(state.hwnd);
      await c.startScan(scanArgv(state.options));
    } catch (e) {
      state.output.push(`[webcontrol] ${errorText(e)}`);
    }
  }

  return { state, open, close, connect, checkUpdate, startScan };
}

export type ScanSession = ReturnType<typeof createScanSession>;
