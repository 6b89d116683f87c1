// The longest main-thread task of each page's first visit, in a fresh profile: the page is
// opened at the home page, then each route is visited once through the router, and the long
// tasks (PerformanceObserver "longtask") from the navigation until the page has settled are
// listed. Figures only; nothing is asserted.
// Usage (from client/): node tests/browser/bench-first-visit.mjs <built interface folder> [routes, comma-separated]
import { freshBrowser, startStatic } from "./harness.mjs";
import { gotoInApp } from "./cases/helpers.mjs";

const [dist, routesArg] = process.argv.slice(2);
if (!dist) {
  console.error("usage: node tests/browser/bench-first-visit.mjs <built interface folder> [routes]");
  process.exit(2);
}
const ROUTES = (routesArg ?? "/calculate,/playground,/artifacts,/team-optimization,/potential,/best-set,/character/HuTao,/presets,/artifacts-kumi,/account,/setup").split(",");
const SETTLE_MS = 4000;

const server = startStatic(dist);
const base = await server.address;
const b = await freshBrowser();
try {
  await b.page.addInitScript(() => {
    window.__longTasks = [];
    new PerformanceObserver((list) => {
      for (const e of list.getEntries()) window.__longTasks.push({ start: e.startTime, duration: e.duration });
    }).observe({ type: "longtask", buffered: true });
  });
  await b.page.goto(`${base}/intro`);
  await b.page.locator("#app .app-footer, #app footer").first().waitFor({ timeout: 60_000 });
  await b.page.waitForTimeout(SETTLE_MS);
  for (const route of ROUTES) {
    const from = await b.page.evaluate(() => performance.now());
    await gotoInApp(b.page, route);
    await b.page.waitForTimeout(SETTLE_MS);
    const tasks = await b.page.evaluate((t0) => window.__longTasks.filter((e) => e.start >= t0).map((e) => e.duration), from);
    const longest = tasks.length ? Math.max(...tasks) : 0;
    console.log(`${route.padEnd(20)} longest task ${longest.toFixed(0).padStart(5)} ms; tasks over 50 ms: ${tasks.map((d) => d.toFixed(0)).join(", ") || "none"}`);
  }
} finally {
  await b.close();
  server.stop();
}
