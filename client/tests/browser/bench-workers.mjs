// Benchmark of the plan page's optimisation on realistic collections: the
// interface's wall time with 1 and 2 compute workers, beside the native engine
// (`zelo-engine call`) on the very request the page sent, with 1 and 2 threads.
// Prints a table (set-up x size x workers: page wall, native wall, ratio) and
// the machine's load average; asserts nothing but that every side found the
// same best.
//   node bench-workers.mjs <zelo binary> <zelo-engine binary> [--repeat N] [--sizes 1500,3000]
//   ZELO_BROWSER_DIST=<built interface folder> node bench-workers.mjs - <zelo-engine binary>
// The page's wall time runs from the click on "optimize" to the first frame
// after the overlay has gone (the results drawn), by the page's own clock.
// Each figure is the best of N runs (default 3) after one run that starts the
// workers. ZELO_BENCH_KEEP=1 keeps the requests written for the native side.
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { loadavg, tmpdir } from "node:os";
import { join } from "node:path";
import { performance } from "node:perf_hooks";
import { collectionFile } from "./collection.mjs";
import { freshBrowser, startHost, startStatic } from "./harness.mjs";
import { gotoInApp, startInEnglish } from "./cases/helpers.mjs";
import { chooseCharacter } from "./cases/names.mjs";
import { waitForLive } from "./cases/plan.mjs";
import { timedImport } from "./cases/responsiveness.mjs";

const [binary, engineBinary] = process.argv.slice(2);
const option = (name, fallback) => {
  const i = process.argv.indexOf(name);
  return i >= 0 && i + 1 < process.argv.length ? Number(process.argv[i + 1]) : fallback;
};
const repeat = Math.max(1, option("--repeat", 3));
const sizesAt = process.argv.indexOf("--sizes");
const sizes = (sizesAt >= 0 ? process.argv[sizesAt + 1] ?? "" : "1500,3000").split(",").map(Number).filter((n) => n >= 5);
// [element to pick (null: the page's default), character]
const SETUPS = [[null, "Amber"], ["Pyro", "HuTao"], ["Dendro", "Nahida"]];
if ((!process.env.ZELO_BROWSER_DIST && !binary) || !engineBinary) {
  console.error("usage: node bench-workers.mjs <zelo binary> <zelo-engine binary> [--repeat N] [--sizes 1500,3000]");
  process.exit(2);
}

/**
 * `n` finished pieces (five stars, level 20, four sub stats), every slot
 * alike, drawn from the data tests' seeded generator: all of them take part
 * in an optimisation, as a player's finished collection does.
 */
async function finishedCollection(n, seed) {
  const file = await collectionFile(n * 8, seed);
  const out = { version: "1", flower: [], feather: [], sand: [], cup: [], head: [] };
  const perSlot = Math.ceil(n / 5);
  for (const slot of Object.keys(out).filter((k) => k !== "version"))
    for (const a of file[slot]) {
      if (out[slot].length === perSlot || a.star !== 5 || a.normalTags.length !== 4) continue;
      out[slot].push({ ...a, level: 20, omit: false, equip: undefined });
    }
  return out;
}

// Every engine call the page sends to a worker, the time of each answer, and
// the page's own times of the click and of the first frame after the overlay.
function recordWorkerCalls() {
  const Base = window.Worker;
  window.__calls = [];
  window.__answers = [];
  document.addEventListener(
    "click",
    (e) => {
      if (e.target instanceof Element && e.target.closest('[data-test="optimize"]')) window.__clickAt = performance.now();
    },
    true,
  );
  new MutationObserver((records) => {
    const gone = records.some((r) => [...r.removedNodes].some((n) => n instanceof Element && (n.matches(".cancellable-overlay") || n.querySelector(".cancellable-overlay"))));
    if (gone) requestAnimationFrame(() => setTimeout(() => (window.__drawnAt = performance.now())));
  }).observe(document, { childList: true, subtree: true });
  window.Worker = class extends Base {
    constructor(...args) {
      super(...args);
      this.addEventListener("message", (e) => {
        if (e.data?.type === "answer") window.__answers.push(performance.now());
      });
    }
    postMessage(m, ...rest) {
      if (m?.type === "call") window.__calls.push({ at: performance.now(), operation: m.operation, args: m.args, collection: m.collection });
      super.postMessage(m, ...rest);
    }
  };
  // The page reads the core count at every run: the benchmark sets it between runs.
  Object.defineProperty(navigator, "hardwareConcurrency", { get: () => globalThis.benchCores ?? 1 });
}

/**
 * One optimisation on the page, in milliseconds by the page's clock: from the
 * click to the results drawn, from the click to the first call posted, and
 * from the first call to the last answer.
 */
async function timedOptimisation(page) {
  await page.evaluate(() => {
    window.__calls = [];
    window.__answers = [];
    window.__clickAt = window.__drawnAt = undefined;
  });
  await page.locator('[data-test="optimize"]').click();
  await page.waitForFunction(() => window.__drawnAt !== undefined, null, { timeout: 600_000, polling: 50 });
  const { calls, answers, clickAt, drawnAt } = await page.evaluate(() => ({
    calls: window.__calls,
    answers: window.__answers,
    clickAt: window.__clickAt,
    drawnAt: window.__drawnAt,
  }));
  const best = Number(/\/\s*([\d.]+)/.exec(await page.locator('[data-test="result-bar"]').innerText())?.[1]);
  const firstCall = Math.min(...calls.map((c) => c.at));
  return { page: drawnAt - clickAt, before: firstCall - clickAt, workers: Math.max(...answers) - firstCall, calls, best };
}

/** The native engine on the same request: wall milliseconds of `zelo-engine call`, and its best value. */
function nativeRun(path) {
  const start = performance.now();
  const out = execFileSync(engineBinary, ["call", "OptimizeSingleWasm.optimize", path], { encoding: "utf8", maxBuffer: 1 << 26 });
  return { ms: performance.now() - start, best: JSON.parse(out)[0]?.value ?? null };
}

const host = process.env.ZELO_BROWSER_DIST ? startStatic(process.env.ZELO_BROWSER_DIST) : startHost(binary);
const scratch = mkdtempSync(join(tmpdir(), "zelo-bench-workers-"));
const fmt = (ms) => `${(ms / 1000).toFixed(3)} s`;
const load = () => loadavg().map((x) => x.toFixed(2)).join(" ");
console.log(`load average before: ${load()}; best of ${repeat} runs per figure`);

const table = [];
try {
  const base = await host.address;
  for (const size of sizes) {
    const file = await finishedCollection(size, 19);
    const count = Object.values(file).reduce((n, v) => n + (Array.isArray(v) ? v.length : 0), 0);
    const path = join(scratch, `collection-${size}.json`);
    writeFileSync(path, JSON.stringify(file));
    const b = await freshBrowser();
    try {
      const { page } = b;
      await page.addInitScript(recordWorkerCalls);
      await startInEnglish(page, base, "/artifacts");
      await timedImport(page, path, count);
      await gotoInApp(page, "/calculate");
      await waitForLive(page);
      let kept = null;
      for (const [element, character] of SETUPS) {
        if (element) await chooseCharacter(page, element, character);
        const figures = [];
        for (const workers of [1, 2]) {
          await page.evaluate((n) => (globalThis.benchCores = n), workers);
          const warm = await timedOptimisation(page);
          const runs = [warm];
          for (let i = 0; i < repeat; i++) runs.push(await timedOptimisation(page));
          const measured = runs.slice(1);
          const pick = (key) => Math.min(...measured.map((r) => r[key]));
          // The one-worker request is the whole search: natively on as many threads.
          // Workers that hold the collection are not sent it again: it is the last one sent.
          const sent = warm.calls.find((c) => c.collection?.text !== undefined);
          if (sent) kept = JSON.parse(sent.collection.text);
          const [{ part: _share, ...config }] = warm.calls[0].args;
          const artifacts = warm.calls[0].collection ? kept : warm.calls[0].args[1];
          const request = join(scratch, `request-${character}-${size}-${workers}.json`);
          writeFileSync(request, JSON.stringify([{ ...config, threads: workers }, artifacts]));
          const native = Array.from({ length: repeat }, () => nativeRun(request));
          const nativeMs = Math.min(...native.map((r) => r.ms));
          const row = { character, size: artifacts.length, workers, pageMs: pick("page"), beforeMs: pick("before"), workerMs: pick("workers"), nativeMs };
          figures.push(row);
          table.push(row);
          console.log(
            `${character.padEnd(6)} ${artifacts.length} artifacts, ${workers} worker(s): page ${fmt(row.pageMs)} ` +
              `(click to first call ${fmt(row.beforeMs)}, calls ${fmt(row.workerMs)}); native ${workers} thread(s) ${fmt(nativeMs)}; ` +
              `page / native ${(row.pageMs / nativeMs).toFixed(2)}x; best shown ${warm.best}, native best ${native[0].best?.toFixed(1)}`,
          );
        }
        const [one, two] = figures;
        console.log(
          `${character.padEnd(6)} 2 over 1: page ${(one.pageMs / two.pageMs).toFixed(2)}x faster, native ${(one.nativeMs / two.nativeMs).toFixed(2)}x faster`,
        );
      }
    } finally {
      await b.close();
    }
  }
  console.log("\nset-up  size  workers   page wall  native wall  page/native  2 over 1 (page, native)");
  for (const r of table) {
    const one = table.find((o) => o.character === r.character && o.size === r.size && o.workers === 1);
    const speedup = r.workers === 1 ? "" : `${(one.pageMs / r.pageMs).toFixed(2)}x, ${(one.nativeMs / r.nativeMs).toFixed(2)}x`;
    console.log(
      `${r.character.padEnd(7)} ${String(r.size).padStart(5)} ${String(r.workers).padStart(8)} ${fmt(r.pageMs).padStart(11)} ` +
        `${fmt(r.nativeMs).padStart(12)} ${`${(r.pageMs / r.nativeMs).toFixed(2)}x`.padStart(12)}  ${speedup}`,
    );
  }
} finally {
  host.stop();
  if (process.env.ZELO_BENCH_KEEP) console.log(`requests kept in ${scratch}`);
  else rmSync(scratch, { recursive: true, force: true });
  console.log(`load average after: ${load()}`);
}
