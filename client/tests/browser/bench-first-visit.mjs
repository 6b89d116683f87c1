// The longest main-thread tasks of each page's first visit, in a fresh profile: the page is
// opened at the home page, then each route is visited once through the router, and the long
// tasks from the navigation until the page has settled are listed from a Chromium trace
// (RunTask events of the page's main thread), with each task's time on the processor.
// Figures only; nothing is asserted.
// Usage (from client/): node tests/browser/bench-first-visit.mjs <built interface folder> [routes, comma-separated]
// ZELO_BENCH_TRACE=<folder> also samples the stacks, prints what each long task of a visit is
// made of and writes the visits' traces there (visit-<route>.json, which the Performance panel
// opens); read a build without minification (`vite build --minify false`) for the functions' names.
// ZELO_BENCH_RUNS=<n> repeats the whole walk n times, each in a fresh profile.
import { writeFileSync } from "node:fs";
import { join } from "node:path";
import { freshBrowser, startStatic } from "./harness.mjs";
import { gotoInApp } from "./cases/helpers.mjs";
import { describeLongTasks, longTasks, startTrace } from "./taskTrace.mjs";

const [dist, routesArg] = process.argv.slice(2);
if (!dist) {
  console.error("usage: node tests/browser/bench-first-visit.mjs <built interface folder> [routes]");
  process.exit(2);
}
const ROUTES = (routesArg ?? "/calculate,/playground,/artifacts,/team-optimization,/potential,/best-set,/character/HuTao,/presets,/artifacts-kumi,/account,/setup").split(",");
const SETTLE_MS = 4000;
const VISIT_MARK = "zelo-first-visit";
const traceDir = process.env.ZELO_BENCH_TRACE;
const runs = Math.max(1, Number(process.env.ZELO_BENCH_RUNS ?? 1));

const server = startStatic(dist);
const base = await server.address;
const fmt = (t) => `${t.ms.toFixed(0)} ms (${t.cpuMs.toFixed(0)} on the processor)`;
/** Per route, the longest task of each run, for the closing summary. */
const longestByRoute = new Map(ROUTES.map((r) => [r, []]));
try {
  for (let run = 1; run <= runs; run++) {
    if (runs > 1) console.log(`run ${run} of ${runs}`);
    const b = await freshBrowser();
    try {
      await b.page.goto(`${base}/intro`);
      await b.page.locator("#app .app-footer, #app footer").first().waitFor({ timeout: 60_000 });
      await b.page.waitForTimeout(SETTLE_MS);
      for (const route of ROUTES) {
        // Started before the mark: starting the sampler is itself a long task.
        const trace = await startTrace(b.page, { samples: Boolean(traceDir) });
        // Starting the sampler interrupts the first script run after it: a call of its own takes it.
        await b.page.evaluate(() => 0);
        await b.page.evaluate((mark) => performance.mark(mark), VISIT_MARK);
        await gotoInApp(b.page, route);
        await b.page.waitForTimeout(SETTLE_MS);
        const events = await trace.stop();
        const tasks = longTasks(events, { after: VISIT_MARK });
        const sorted = [...tasks].sort((x, y) => y.ms - x.ms);
        longestByRoute.get(route).push(sorted[0]?.ms ?? 0);
        console.log(
          `${route.padEnd(20)} longest task ${sorted[0] ? fmt(sorted[0]) : "none over 50 ms"}; second ${sorted[1] ? fmt(sorted[1]) : "none"}; ` +
            `tasks over 50 ms: ${tasks.map((t) => t.ms.toFixed(0)).join(", ") || "none"}`,
        );
        if (traceDir) {
          writeFileSync(join(traceDir, `visit-${route.replace(/\W+/g, "_")}.json`), JSON.stringify({ traceEvents: events }));
          if (tasks.length) console.log(describeLongTasks(tasks));
        }
      }
    } finally {
      await b.close();
    }
  }
  if (runs > 1) {
    console.log("longest task per route over the runs (ms):");
    for (const [route, list] of longestByRoute) console.log(`${route.padEnd(20)} ${list.map((ms) => ms.toFixed(0)).join(", ")}`);
  }
} finally {
  server.stop();
}
