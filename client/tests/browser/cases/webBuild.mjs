// The web build (client/dist-web) on a plain static server that sends no
// special headers, from a sub-folder: the whole app, installable, offline.
import { spawn } from "node:child_process";
import { cpSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { check, equal, freshBrowser } from "../harness.mjs";
import { artifactCount, shoot, waitForCount } from "./helpers.mjs";
import { importCollection, waitForLive } from "./plan.mjs";
import { optimizeOnPlan, shownResults } from "./workers.mjs";

const FOLDER = "games/zelo/";

/**
 * A copy of the build in a sub-folder of a scratch site, served by Python's
 * http.server (no COOP/COEP, no fallback page): the copy can be changed as a
 * new build would change it.
 */
async function webSite(dist, scratch) {
  const root = mkdtempSync(join(scratch, "site-"));
  const dir = join(root, FOLDER);
  mkdirSync(dir, { recursive: true });
  cpSync(dist, dir, { recursive: true });
  const child = spawn("python3", ["-u", "-m", "http.server", "0", "--bind", "127.0.0.1", "--directory", root], {
    stdio: ["ignore", "pipe", "pipe"],
  });
  let stderr = "";
  child.stderr.on("data", (d) => (stderr += d));
  const port = await new Promise((resolve, reject) => {
    let out = "";
    child.stdout.on("data", (d) => {
      out += d;
      const m = /port (\d+)/.exec(out);
      if (m) resolve(Number(m[1]));
    });
    child.once("exit", (code) => reject(new Error(`http.server ended (${code}) before serving:\n${stderr}`)));
  });
  return {
    base: `http://127.0.0.1:${port}/${FOLDER}`,
    dir,
    stop() {
      if (child.exitCode === null) child.kill("SIGTERM");
    },
  };
}

/** The build id the site's service worker carries. */
function buildOf(dir) {
  const m = /"build":"([0-9a-f]+)"/.exec(readFileSync(join(dir, "sw.js"), "utf8"));
  check(m, "sw.js carries no build id");
  return m[1];
}

/** Navigation inside the web build: its router keeps the page's address after the hash. */
const goHash = (page, path) => page.evaluate((p) => (location.hash = `#${p}`), path);

async function loaded(page) {
  await page.locator("#app-loading").waitFor({ state: "detached" });
  await page.getByText("My Repo").first().waitFor();
}

/** The web build's first visit, in English. */
async function firstVisit(page, base) {
  await page.goto(base);
  await page.locator("#app-loading").waitFor({ state: "detached" });
  await page.evaluate(() => localStorage.setItem("zelo-lang", "en"));
  await page.reload();
  await loaded(page);
}

/** Waits until this build's worker controls the page and answers what it is. */
async function controlled(page) {
  await page.waitForFunction(() => navigator.serviceWorker.controller?.state === "activated", null, { timeout: 60_000 });
  return page.evaluate(async () => {
    const r = await navigator.serviceWorker.getRegistration();
    return { scope: r?.scope, script: navigator.serviceWorker.controller.scriptURL, caches: await caches.keys() };
  });
}

export const webBuildCases = [
  {
    name: "web build: from a sub-folder without special headers it loads, imports, optimises, keeps itself and works offline",
    async run({ dist, shots, scratch }) {
      const site = await webSite(dist, scratch);
      const b = await freshBrowser();
      const { page, context } = b;
      try {
        // Three shares: alone on the first visit, meeting once the worker isolates the page.
        await page.addInitScript(() => Object.defineProperty(navigator, "hardwareConcurrency", { get: () => 3 }));
        await firstVisit(page, site.base);
        check(page.url().startsWith(site.base), `the app left its folder: ${page.url()}`);
        equal(await page.evaluate(() => crossOriginIsolated), false, "isolated on a host without the headers");

        await importCollection(page, scratch, 4, goHash);
        await waitForCount(page, 20);
        await goHash(page, "/calculate");
        await waitForLive(page);
        const online = await optimizeOnPlan(page);
        check(/[1-9]/.test(online), `results line ${JSON.stringify(online)}`);
        const results = await shownResults(page, 5);
        equal(page.workers().length, 3, "three workers share the run");

        equal(await controlled(page), {
          scope: site.base,
          script: `${site.base}sw.js`,
          caches: [`zelo-shell-${buildOf(site.dir)}`],
        }, "the service worker");

        // No network and no server: everything comes from the worker's cache.
        await context.setOffline(true);
        site.stop();
        await page.reload();
        await loaded(page);
        equal(await page.evaluate(() => crossOriginIsolated), true, "isolated by the worker's headers");
        await goHash(page, "/artifacts");
        await waitForCount(page, 20);
        equal(await artifactCount(page), 20, "stored artifacts offline");
        await goHash(page, "/calculate");
        await waitForLive(page);
        equal(await optimizeOnPlan(page), online, "results line offline, shares meeting");
        equal(await shownResults(page, 5), results, "results 1 to 5 offline");
        await shoot(page, shots, "web-offline");

        // The settings page says what the browser answered.
        await goHash(page, "/setup");
        const shown = page.locator('[data-test="storage-persistence"]');
        await page.waitForFunction(() => document.querySelector('[data-test="storage-persistence"]')?.dataset.state !== "asking");
        const persisted = await page.evaluate(() => navigator.storage.persisted());
        equal(await shown.getAttribute("data-state"), persisted ? "granted" : "denied", "persistent storage shown");
        check((await shown.innerText()).startsWith(persisted ? "Granted" : "Not granted"), "persistent storage text");
        // Its button beside the text, not below it: the page's style rules hold.
        equal(await page.locator(".persistence").evaluate((e) => getComputedStyle(e).display), "flex", "the persistence line's layout");
        equal(b.errors, [], "page errors");
      } finally {
        await b.close();
        site.stop();
      }
    },
  },
  {
    name: "web build: a new build is offered, never mixed with the one running, and after Reload the only one kept",
    async run({ dist, scratch }) {
      const site = await webSite(dist, scratch);
      const b = await freshBrowser();
      const { page } = b;
      try {
        await firstVisit(page, site.base);
        const first = buildOf(site.dir);
        equal((await controlled(page)).caches, [`zelo-shell-${first}`], "the first build's cache");
        const note = page.locator(".new-build-note");
        equal(await note.count(), 0, "the first build is no news");

        // The next build: another page and another id.
        const second = `${first.slice(0, -1)}${first.endsWith("0") ? "1" : "0"}`;
        const indexPath = join(site.dir, "index.html");
        writeFileSync(indexPath, readFileSync(indexPath, "utf8").replace("<head>", '<head><meta name="test-build" content="second">'));
        writeFileSync(join(site.dir, "sw.js"), readFileSync(join(site.dir, "sw.js"), "utf8").replace(`"build":"${first}"`, `"build":"${second}"`));

        await page.reload();
        await loaded(page);
        await note.waitFor({ timeout: 60_000 });
        check((await note.innerText()).includes("A new version of Zelo is ready."), "the notice's text");
        equal(await page.locator('meta[name="test-build"]').count(), 0, "the running build's own page");

        const reloaded = page.waitForEvent("load");
        await note.locator('[data-test="new-build-reload"]').click();
        await reloaded;
        await loaded(page);
        equal(await page.locator('meta[name="test-build"]').count(), 1, "the new build's page");
        equal((await controlled(page)).caches, [`zelo-shell-${second}`], "only the new build's cache");
        equal(b.errors, [], "page errors");
      } finally {
        await b.close();
        site.stop();
      }
    },
  },
  {
    name: "web build: the manifest and the service worker are what a browser needs to offer installation",
    async run({ dist, scratch }) {
      const site = await webSite(dist, scratch);
      const b = await freshBrowser();
      const { page, context } = b;
      try {
        await firstVisit(page, site.base);
        await controlled(page);
        const cdp = await context.newCDPSession(page);
        const { url, errors, data } = await cdp.send("Page.getAppManifest");
        equal(url, `${site.base}manifest.webmanifest`, "the manifest's address");
        equal(errors, [], "the manifest's errors");
        const manifest = JSON.parse(data);
        equal([manifest.name, manifest.short_name, manifest.display], ["Zelo", "Zelo", "standalone"], "name and display");
        for (const field of ["start_url", "scope"])
          check(new URL(manifest[field], url).href.startsWith(site.base), `${field} ${manifest[field]} is outside the app's folder`);
        for (const field of ["theme_color", "background_color"]) check(/^#[0-9a-f]{6}$/.test(manifest[field] ?? ""), `${field} ${manifest[field]}`);
        // Each icon is a picture of the size it claims.
        const sizes = await page.evaluate(
          (icons) =>
            Promise.all(
              icons.map(
                (icon) =>
                  new Promise((resolve) => {
                    const img = new Image();
                    img.onload = () => resolve(`${icon.sizes} ${icon.type} ${img.naturalWidth}x${img.naturalHeight}`);
                    img.onerror = () => resolve(`${icon.sizes} ${icon.src} does not load`);
                    img.src = new URL(icon.src, `${location.origin}${location.pathname.replace(/[^/]*$/, "")}manifest.webmanifest`).href;
                  }),
              ),
            ),
          manifest.icons,
        );
        equal(sizes, ["192x192 image/png 192x192", "512x512 image/png 512x512"], "the icons");
        const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
        equal(installabilityErrors, [], "what the browser finds missing for installation");
        equal(b.errors, [], "page errors");
      } finally {
        await b.close();
        site.stop();
      }
    },
  },
];
