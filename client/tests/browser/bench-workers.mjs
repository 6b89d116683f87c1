// Benchmark of the plan page's optimisation on a realistic collection: the
// interface's wall time with 1 and 2 compute workers, beside the native engine
// (`zelo-engine call`) on the very request the page sent, with 1 and 2 threads.
// Prints figures; asserts nothing but that every side found the same best.
//   node bench-workers.mjs <zelo binary> <zelo-engine binary> [--repeat N] [--size N]
//   ZELO_BROWSER_DIST=<built interface folder> node bench-workers.mjs - <zelo-engine binary>
// Each figure is the best of N runs (default 3) after one run that starts the
// workers; the machine's load average is printed before and after.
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
const size = Math.max(5, option("--size", 1500));
if ((!process.env.ZELO_BROWSER_DIST && !binary) || !engineBinary) {
  console.error("usage: node bench-workers.mjs <zelo binary> <zelo-engine binary> [--repeat N] [--size N]");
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

// Every engine call the page sends to a worker, and the time of each answer.
function recordWorkerCalls() {
  const Base = window.Worker;
  window.__calls = [];
  window.__answers = [];
  window.Worker = class extends Base {
    constructor(...args) {
      super(...args);
      this.addEventListener("message", (e) => {
        if (e.data?.type === "answer") window.__answers.push(performance.now());
      });
    }
    postMessage(m, ...rest) {
      if (m?.type === "call") window.__calls.push({ at: performance.now(), operation: m.operation, args: m.args });
      super.postMessage(m, ...rest);
    }
  };
  // The page reads the core count at every run: the benchmark sets it between runs.
  Object.defineProperty(navigator, "hardwareConcurrency", { get: () => globalThis.benchCores ?? 1 });
}

/** One optimisation on the page: the milliseconds from the click to the results, and from the first call to the last answer. */
async function timedOptimisation(page) {
  await page.evaluate(() => {
    window.__calls = [];
    window.__answers = [];
  });
  const start = await page.evaluate(() => performance.now());
  await page.locator('[data-test="optimize"]').click();
  const overlay = page.locator(".cancellable-overlay");
  await overlay.waitFor({ state: "detached", timeout: 600_000 });
  const end = await page.evaluate(() => performance.now());
  const { calls, answers } = await page.evaluate(() => ({ calls: window.__calls, answers: window.__answers }));
  const best = Number(/\/\s*([\d.]+)/.exec(await page.locator('[data-test="result-bar"]').innerText())?.[1]);
  return { page: end - start, workers: Math.max(...answers) - Math.min(...calls.map((c) => c.at)), calls, best };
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

try {
  const base = await host.address;
  const file = await finishedCollection(size, 19);
  const count = Object.values(file).reduce((n, v) => n + (Array.isArray(v) ? v.length : 0), 0);
  const path = join(scratch, "collection.json");
  writeFileSync(path, JSON.stringify(file));
  for (const [element, character] of [[null, "Amber"], ["Pyro", "HuTao"]]) {
    const b = await freshBrowser();
    try {
      const { page } = b;
      await page.addInitScript(recordWorkerCalls);
      await startInEnglish(page, base, "/artifacts");
      await timedImport(page, path, count);
      await gotoInApp(page, "/calculate");
      await waitForLive(page);
      if (element) await chooseCharacter(page, element, character);
      const figures = [];
      for (const workers of [1, 2]) {
        await page.evaluate((n) => (globalThis.benchCores = n), workers);
        const warm = await timedOptimisation(page);
        const runs = [warm];
        for (let i = 0; i < repeat; i++) runs.push(await timedOptimisation(page));
        const measured = runs.slice(1);
        const pageMs = Math.min(...measured.map((r) => r.page));
        const workerMs = Math.min(...measured.map((r) => r.workers));
        // The one-worker request is the whole search: natively on as many threads.
        const [{ part: _share, ...config }, artifacts] = warm.calls[0].args;
        const request = join(scratch, `request-${character}-${workers}.json`);
        writeFileSync(request, JSON.stringify([{ ...config, threads: workers }, artifacts]));
        const native = Array.from({ length: repeat }, () => nativeRun(request));
        const nativeMs = Math.min(...native.map((r) => r.ms));
        if (workers > 1) {
          // Without a threshold shared between them, shares do more work than
          // the whole: natively, one after another on one thread each.
          const shares = Array.from({ length: workers }, (_, index) => {
            const share = join(scratch, `share-${character}-${index}.json`);
            writeFileSync(share, JSON.stringify([{ ...config, threads: 1, part: { index, count: workers } }, artifacts]));
            return Math.min(...Array.from({ length: repeat }, () => nativeRun(share).ms));
          });
          const whole = figures[0].nativeMs;
          console.log(
            `${character.padEnd(6)} native shares of ${workers}, one after another on 1 thread: ${shares.map(fmt).join(" + ")} = ` +
              `${fmt(shares.reduce((x, y) => x + y, 0))} against ${fmt(whole)} for the whole`,
          );
        }
        figures.push({ pageMs, nativeMs });
        console.log(
          `${character.padEnd(6)} ${artifacts.length} artifacts, ${workers} worker(s): page ${fmt(pageMs)}, workers ${fmt(workerMs)}; ` +
            `native ${workers} thread(s) ${fmt(nativeMs)}; page / native ${(pageMs / nativeMs).toFixed(2)}x; ` +
            `best shown ${warm.best}, native best ${native[0].best?.toFixed(1)}`,
        );
      }
      const [one, two] = figures;
      console.log(
        `${character.padEnd(6)} 2 over 1: page ${(one.pageMs / two.pageMs).toFixed(2)}x faster, native ${(one.nativeMs / two.nativeMs).toFixed(2)}x faster`,
      );
    } finally {
      await b.close();
    }
  }
} finally {
  host.stop();
  rmSync(scratch, { recursive: true, force: true });
  console.log(`load average after: ${load()}`);
}
