// Benchmark of Cancel: a best-set run (HuTao) shared by three kept workers is
// cancelled mid-run; prints how long after the page took the click a worker
// thread last ran (the threads' processor time sampled every
// 5 ms from /proc: a figure within one tick, 10 ms) and when the browser
// reported the last worker closed, then the time of the run after Cancel.
// Asserts nothing but that the runs finish.
//   node bench-cancel.mjs <zelo binary> [--repeat N]
//   ZELO_BROWSER_DIST=<built interface folder> node bench-cancel.mjs -
import { readdirSync, readFileSync } from "node:fs";
import { loadavg } from "node:os";
import { performance } from "node:perf_hooks";
import { freshBrowser, startHost, startStatic } from "./harness.mjs";
import { choose, presetEntry, seeded } from "./cases/presets.mjs";

const [binary] = process.argv.slice(2);
const at = process.argv.indexOf("--repeat");
const repeat = Math.max(1, at >= 0 ? Number(process.argv[at + 1]) : 3);
if (!process.env.ZELO_BROWSER_DIST && !binary) {
  console.error("usage: node bench-cancel.mjs <zelo binary> [--repeat N]");
  process.exit(2);
}

const read = (path) => {
  try {
    return readFileSync(path, "utf8");
  } catch {
    return null; // the process or thread has gone
  }
};

/** The renderer processes among this process's descendants (the browser it started). */
function renderers() {
  const parent = new Map();
  for (const pid of readdirSync("/proc").filter((p) => /^\d+$/.test(p))) {
    const stat = read(`/proc/${pid}/stat`);
    if (stat) parent.set(pid, stat.slice(stat.lastIndexOf(")") + 2).split(" ")[1]);
  }
  const mine = (pid) => {
    for (let p = pid; p && p !== "1" && p !== "0"; p = parent.get(p)) if (p === String(process.pid)) return true;
    return false;
  };
  return [...parent.keys()].filter((pid) => mine(pid) && (read(`/proc/${pid}/cmdline`) ?? "").includes("--type=renderer"));
}

/** Processor ticks of every worker thread of those processes, by thread. */
function workerTicks(pids) {
  const ticks = new Map();
  for (const pid of pids) {
    let tasks = [];
    try {
      tasks = readdirSync(`/proc/${pid}/task`);
    } catch {
      continue;
    }
    for (const tid of tasks) {
      if (!(read(`/proc/${pid}/task/${tid}/comm`) ?? "").startsWith("DedicatedWorker")) continue;
      const stat = read(`/proc/${pid}/task/${tid}/stat`);
      if (!stat) continue;
      const f = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
      ticks.set(tid, Number(f[11]) + Number(f[12])); // utime + stime
    }
  }
  return ticks;
}

const host = process.env.ZELO_BROWSER_DIST ? startStatic(process.env.ZELO_BROWSER_DIST) : startHost(binary);
const base = await host.address;
const b = await freshBrowser();
const { page } = b;
const rows = [];
try {
  await page.addInitScript(() => {
    Object.defineProperty(navigator, "hardwareConcurrency", { get: () => 3 });
    // When the page took the Cancel click, by the machine's clock.
    document.addEventListener(
      "click",
      (e) => {
        if (e.target instanceof Element && e.target.closest(".cancellable-overlay__cancel"))
          globalThis.cancelClickedAt = performance.timeOrigin + performance.now();
      },
      true,
    );
  });
  await seeded(page, base, "/best-set", { presets: [presetEntry("Atk", "MaxATK"), presetEntry("Hu")] });
  const overlay = page.locator(".cancellable-overlay");
  const runTo = async (name) => {
    await choose(page, page.locator('[data-test="best-set-preset"]'), name);
    const t = performance.now();
    await page.locator('[data-test="best-set-calc"]').click();
    await overlay.waitFor({ state: "detached", timeout: 120_000 });
    return performance.now() - t;
  };
  await runTo("Atk"); // starts the workers
  for (let r = 0; r < repeat; r++) {
    await choose(page, page.locator('[data-test="best-set-preset"]'), "Hu");
    await page.locator('[data-test="best-set-calc"]').click();
    await page.waitForFunction(
      () => Number(document.querySelector('[data-test="overlay-progress-bar"]')?.getAttribute("data-percent")) > 0,
      null,
      { timeout: 60_000 },
    );
    const closed = [];
    const now = () => performance.timeOrigin + performance.now(); // the machine's clock, as the page's
    for (const w of page.workers()) w.on("close", () => closed.push(now()));
    const pids = renderers();
    let last = workerTicks(pids);
    const threads = last.size;
    const button = overlay.getByRole("button", { name: "Cancel" });
    await button.waitFor();
    await page.evaluate(() => (globalThis.cancelClickedAt = undefined));
    // Sampled while the click travels, until no worker thread has run for 1 s (or 10 s have passed).
    const start = now();
    let lastRan = start;
    let clicked = false;
    const click = button.click().then(() => (clicked = true));
    for (let t = now(); !clicked || (t - lastRan < 1000 && t - start < 10_000); t = now()) {
      await new Promise((res) => setTimeout(res, 5));
      const ticks = workerTicks(pids);
      for (const [tid, n] of ticks) if (n !== last.get(tid)) lastRan = now();
      last = ticks;
    }
    await click;
    const at = await page.evaluate(() => globalThis.cancelClickedAt);
    const next = await runTo("Atk");
    rows.push({ threads, lastRan: lastRan - at, closed: closed.length ? Math.max(...closed) - at : NaN, next });
  }
  console.log("Cancel of a best-set run on three workers (ms after the page took the click):");
  console.log("run  worker threads  last worker ran  last close reported  next run");
  rows.forEach((r, i) =>
    console.log(
      `${String(i + 1).padStart(3)}  ${String(r.threads).padStart(14)}  ${r.lastRan.toFixed(0).padStart(15)}  ${r.closed
        .toFixed(0)
        .padStart(19)}  ${r.next.toFixed(0).padStart(8)}`,
    ),
  );
  console.log(`(processor ticks sampled every 5 ms, ${1000 / 100} ms per tick; load ${loadavg().map((x) => x.toFixed(1)).join(" ")})`);
} finally {
  await b.close();
  host.stop?.();
}
process.exit(0);
