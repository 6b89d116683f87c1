import { check, equal, freshBrowser } from "../harness.mjs";
import { shoot } from "./helpers.mjs";
import { choose, presetEntry, seeded } from "./presets.mjs";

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

export const workerCases = [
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
];
