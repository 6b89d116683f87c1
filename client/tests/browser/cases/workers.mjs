import { check, equal, freshBrowser } from "../harness.mjs";
import { gotoInApp, shoot, startInEnglish } from "./helpers.mjs";
import { importCollection, waitForLive } from "./plan.mjs";
import { choose, presetEntry, seeded, storedCollection } from "./presets.mjs";

const overlay = (page) => page.locator(".cancellable-overlay");
const bar = (page) => page.locator('[data-test="overlay-progress-bar"]');

/** Waits until the page has `n` workers alive (dedicated workers, as the browser counts them). */
async function waitForWorkers(page, test, what) {
  const deadline = Date.now() + 30_000;
  while (!test(page.workers().length)) {
    if (Date.now() > deadline) throw new Error(`${what}: ${page.workers().length} workers`);
    await page.waitForTimeout(100);
  }
}

/** The optimisation's results as shown, one line per result number: its artifact ids and its bar. */
export async function shownResults(page, count) {
  const lines = [];
  let ids = null;
  for (let n = 1; n <= count; n++) {
    await page.locator('[data-test="result-number"] input').fill(String(n));
    await page.locator('[data-test="result-number"] input').press("Enter");
    // Every result is another combination: its ids differ from the last one's.
    await page.waitForFunction(
      ({ n, ids }) =>
        document.querySelector('[data-test="result-number"] input')?.getAttribute("aria-valuenow") === String(n) &&
        document.querySelector('[data-test="slot-boxes"]')?.dataset.ids !== ids,
      { n, ids },
    );
    ids = await page.locator('[data-test="slot-boxes"]').getAttribute("data-ids");
    lines.push(`${ids} ${(await page.locator('[data-test="result-bar"]').innerText()).trim()}`);
  }
  return lines;
}

/** Runs the plan page's optimisation and waits for its results line. */
export async function optimizeOnPlan(page) {
  // The overlay comes with the click and goes with the run: a quick run may be over already.
  await page.locator('[data-test="optimize"]').click();
  await overlay(page).waitFor({ state: "detached", timeout: 120_000 });
  await page.locator('[data-test="results-count"]').waitFor();
  return (await page.locator('[data-test="results-count"]').innerText()).trim();
}

export const workerCases = [
  {
    name: "compute workers: the plan page's search shared by three workers shows the results of one",
    async run({ base, scratch }) {
      const b = await freshBrowser();
      const { page } = b;
      try {
        // The page reads the core count at every run: this test sets it between runs.
        await page.addInitScript(() => Object.defineProperty(navigator, "hardwareConcurrency", { get: () => globalThis.testCores ?? 1 }));
        await startInEnglish(page, base, "/artifacts");
        await importCollection(page, scratch, 6);
        await gotoInApp(page, "/calculate");
        await waitForLive(page);

        const one = await optimizeOnPlan(page);
        equal(page.workers().length, 1, "one worker for a one-core run");
        const first = await shownResults(page, 12);
        await page.evaluate(() => (globalThis.testCores = 3));
        const three = await optimizeOnPlan(page);
        equal(page.workers().length, 3, "three workers share the run");
        equal(three, one, "results line");
        equal(await shownResults(page, 12), first, "results 1 to 12");
        equal(b.errors, [], "page errors");
      } finally {
        await b.close();
      }
    },
  },
  {
    name: "compute workers: a best-set run shared by three kept workers shows its progress; Cancel mid-run ends every worker",
    async run({ base, shots }) {
      const b = await freshBrowser();
      const { page } = b;
      try {
        // Three workers whatever this machine has.
        await page.addInitScript(() => Object.defineProperty(navigator, "hardwareConcurrency", { get: () => 3 }));
        await seeded(page, base, "/best-set", { presets: [presetEntry("Atk", "MaxATK"), presetEntry("Hu")] });
        equal(page.workers().length, 0, "no worker before the first run");

        await choose(page, page.locator('[data-test="best-set-preset"]'), "Atk");
        await page.locator('[data-test="best-set-calc"]').click();
        await overlay(page).waitFor();
        await overlay(page).waitFor({ state: "detached", timeout: 120_000 });
        const values = page.locator('[data-test="best-set-value"]');
        check((await values.count()) > 0, "rows after the shared run");
        equal(page.workers().length, 3, "the workers stay after their run");

        // The long run: the bar moves, then Cancel ends all three at once.
        await choose(page, page.locator('[data-test="best-set-preset"]'), "Hu");
        await page.locator('[data-test="best-set-calc"]').click();
        await bar(page).waitFor({ timeout: 60_000 });
        await page.waitForFunction(
          () => Number(document.querySelector('[data-test="overlay-progress-bar"]')?.getAttribute("data-percent")) > 0,
          null,
          { timeout: 60_000 },
        );
        check(/\d+\.\d s$/.test(await page.locator('[data-test="overlay-progress-elapsed"]').innerText()), "elapsed time shown");
        await page.locator('[data-test="overlay-progress-best"]').waitFor();
        await shoot(page, shots, "workers-progress");
        equal(page.workers().length, 3, "three workers share the run");
        await overlay(page).getByRole("button", { name: "Cancel" }).click();
        await overlay(page).waitFor({ state: "detached" });
        await waitForWorkers(page, (n) => n === 0, "workers left running after Cancel");
        await page.waitForTimeout(500);
        equal(page.workers().length, 0, "no worker comes back by itself");
        equal(await page.locator(".el-message--error:visible").count(), 0, "no error after cancelling");

        // The next run starts new workers.
        await choose(page, page.locator('[data-test="best-set-preset"]'), "Atk");
        await page.locator('[data-test="best-set-calc"]').click();
        await overlay(page).waitFor({ state: "detached", timeout: 120_000 });
        check((await values.count()) > 0, "rows after the run that follows Cancel");
        equal(page.workers().length, 3, "new workers for the next run");
        equal(b.errors, [], "page errors");
      } finally {
        await b.close();
      }
    },
  },
  {
    name: "compute workers: a team of three searched by one and by two workers shows the same teams",
    async run({ base }) {
      const b = await freshBrowser();
      const { page } = b;
      try {
        await page.addInitScript(() => Object.defineProperty(navigator, "hardwareConcurrency", { get: () => globalThis.testCores ?? 1 }));
        await seeded(page, base, "/team-optimization", {
          presets: [presetEntry("Hu"), presetEntry("Atk", "MaxATK")],
          artifacts: storedCollection(4),
        });
        await page.locator('[data-test="team-no-solution"]').waitFor();
        const members = page.locator('[data-test="team-member"]');
        while ((await members.count()) < 3) await page.locator('[data-test="team-add"]').click();
        for (const [i, preset] of ["Hu", "Atk", "Hu"].entries())
          await choose(page, members.nth(i).locator('[data-test="team-member-preset"]'), preset);
        const results = page.locator('[data-test="team-result-member"]');
        // Every member's cards of the first solution, and how many solutions there are.
        const run = async () => {
          await page.locator('[data-test="team-start"]').click();
          await overlay(page).waitFor({ state: "detached", timeout: 120_000 });
          await results.nth(2).waitFor();
          const cards = [];
          for (let i = 0; i < 3; i++) cards.push(await results.nth(i).locator('[data-test="artifact-card"]').allInnerTexts());
          return { cards, count: (await page.locator(".count").first().innerText()).trim() };
        };
        const one = await run();
        equal(page.workers().length, 1, "one worker for a one-core run");
        check(one.cards.every((c) => c.length > 0), "every member wears artifacts");
        await page.evaluate(() => (globalThis.testCores = 2));
        const two = await run();
        equal(page.workers().length, 2, "two workers share the members' searches");
        equal(two, one, "the teams of two workers");
        equal(b.errors, [], "page errors");
      } finally {
        await b.close();
      }
    },
  },
];
