import { check, equal, freshBrowser } from "../harness.mjs";
import { chooseOption, shoot } from "./helpers.mjs";
import { seeded, storedCollection } from "./presets.mjs";

const cards = (page) => page.locator('[data-test="potential-list"] [data-test="artifact-card"]');

/** A number field's input, whether the test id sits on the input or on its wrapper. */
async function setNumber(locator, value) {
  const input = locator.locator("xpath=descendant-or-self::input").first();
  await input.fill(String(value));
  await input.blur();
}

export const potentialCases = [
  {
    name: "potential: Start ranks the collection, 20 a page, filters by slot and level",
    async run({ base, shots }) {
      const b = await freshBrowser();
      const { page } = b;
      try {
        // 25 artifacts: levels 20, 16, 0 in turn.
        await seeded(page, base, "/potential", { artifacts: storedCollection(5, (n) => [20, 16, 0][n % 3]) });
        await page.locator('[data-test="potential-empty"]').waitFor();
        await page.getByText("1 point for a max-valued roll").waitFor();
        await page.locator('[data-test="potential-start"]').click();
        await page.locator('[data-test="potential-list"]').waitFor({ timeout: 120_000 });
        equal(await cards(page).count(), 20, "first page");
        const scores = (await page.locator('[data-test="potential-list"] .card-extra').allInnerTexts()).map(Number);
        check(scores.every((s, i) => i === 0 || s <= scores[i - 1]), `scores best first: ${scores}`);
        check(scores.every((s) => /^\d+\.\d\d$/.test(String(s.toFixed(2)))), "scores with two decimals");
        await shoot(page, shots, "potential");
        await page.locator('[data-test="potential-pager"] .number', { hasText: "2" }).click();
        await page.waitForFunction(() => document.querySelectorAll('[data-test="potential-list"] [data-test="artifact-card"]').length === 5);

        // Heads only: five, one page, no pager.
        await chooseOption(page, page.locator('[data-test="potential-filter-slot"]'), "circlet of Logos");
        await page.keyboard.press("Escape");
        await page.waitForFunction(() => document.querySelectorAll('[data-test="potential-list"] [data-test="artifact-card"]').length === 5);
        equal(await page.locator('[data-test="potential-pager"]:visible').count(), 0, "no pager for one page");
        // Upper level 0: only the two level-0 heads remain.
        await setNumber(page.locator('[data-test="potential-max-level"]'), 0);
        await page.waitForFunction(() => document.querySelectorAll('[data-test="potential-list"] [data-test="artifact-card"]').length === 2);
        const titles = await page.locator('[data-test="potential-list"] [data-test="artifact-title"]').allInnerTexts();
        check(titles.every((t) => t.endsWith("+0")), `titles ${titles}`);
        await shoot(page, shots, "potential-filtered");
        equal(b.errors, [], "page errors");
      } finally {
        await b.close();
      }
    },
  },
];
