// Benchmark of Cancel: a best-set run (HuTao) shared by three kept workers is
// cancelled mid-run; prints how long after the click each worker's thread
// last ran (its processor time sampled every 5 ms from /proc) and when the
// browser reported each worker closed, then the time of the run after Cancel.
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
  await page.addInitScript(() => Object.defineProperty(navigator, "hardwareConcurrency", { get: () => 3 }));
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
    const t0 = performance.now();
    for (const w of page.workers()) w.once("close", () => closed.push(performance.now() - t0));
    const pids = renderers();
    let last = workerTicks(pids);
    let lastRan = 0;
    const threads = last.size;
    await overlay.getByRole("button", { name: "Cancel" }).click();
    const clicked = performance.now() - t0;
    // Sample until no worker thread has run for 1 s (or 10 s have passed).
    for (let t = performance.now() - t0; t - lastRan < 1000 && t < 10_000; t = performance.now() - t0) {
      await new Promise((res) => setTimeout(res, 5));
      const now = workerTicks(pids);
      for (const [tid, n] of now) if (n !== last.get(tid)) lastRan = performance.now() - t0;
      last = now;
    }
    const next = await runTo("Atk");
    rows.push({ clicked, threads, lastRan: lastRan - clicked, closed: Math.max(...closed, NaN) - clicked, next });
  }
  console.log("Cancel of a best-set run on three workers (ms after the click):");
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
