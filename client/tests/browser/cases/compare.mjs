import { check, equal, freshBrowser } from "../harness.mjs";
import { gotoInApp, shoot, startInEnglish, waitForStored } from "./helpers.mjs";
import { wrongLanguage } from "./languages.mjs";
import { chooseCharacter, collection, importFile, waitForLive } from "./plan.mjs";

const texts = (page, selector) => page.locator(selector).allInnerTexts().then((l) => l.map((t) => t.trim()));
const shownResult = (page) => page.locator('[data-test="result-number"] input').inputValue().then(Number);

/** The compare table's column of one section: "compare-result" or "compare-worn". */
const column = (page, section, cell) => texts(page, `[data-test="compare-table"] tbody[data-section="${section}"] [data-test="${cell}"]`);

/** Of the drawn points ("x,y;x,y;…"), the one farthest from its nearest neighbour, other than result `not`. */
function loneliestPoint(pixels, not) {
  const points = pixels.split(";").map((p, i) => ({ result: i + 1, x: Number(p.split(",")[0]), y: Number(p.split(",")[1]) }));
  let best = null;
  for (const p of points) {
    if (p.result === not) continue;
    const gap = Math.min(...points.filter((q) => q !== p).map((q) => Math.hypot(q.x - p.x, q.y - p.y)));
    if (!best || gap > best.gap) best = { ...p, gap };
  }
  return best;
}

export const compareCases = [
  {
    name: "plan page: compare with worn shows the result's and the worn pieces' columns, the result's equal to the page's; the plot draws every result and a click shows one; both languages",
    async run({ base, shots, scratch }) {
      const b = await freshBrowser();
      const { page } = b;
      try {
        await startInEnglish(page, base, "/calculate");
        await waitForLive(page);
        // Four pieces a slot (1,024 combinations, 100 results); HuTao wears each slot's second.
        const file = collection(4);
        for (const slot of ["flower", "feather", "sand", "cup", "head"]) file[slot][1].equip = "HuTao";
        await importFile(page, scratch, "compare.json", file);
        await gotoInApp(page, "/calculate");
        await chooseCharacter(page, "Pyro", "HuTao");
        await page.locator('[data-test="optimize"]').click();
        await page.locator('[data-test="results-count"]').waitFor({ timeout: 120_000 });
        await waitForLive(page);

        await page.locator('[data-test="compare-toggle"]').click();
        await page.locator('[data-test="compare-table"]').waitFor();
        equal((await page.locator('[data-test="compare-result-head"]').innerText()).trim(), "Result #1", "result column");
        equal((await page.locator('[data-test="compare-worn-head"]').innerText()).trim(), "Worn", "worn column");
        const barValue = Number(await page.locator('[data-test="result-bar"]').getAttribute("data-value"));
        equal(await column(page, "compare.objective", "compare-result"), [barValue.toFixed(1)], "objective of the result");
        equal(await column(page, "compare.panel", "compare-result"), await texts(page, '[data-test="attribute-panel"] [data-test="panel-value"]'), "panel of the result");
        const table = (await texts(page, '[data-test="damage-table"] tbody tr')).flatMap((r) => r.split("\t").slice(1).map((c) => c.trim()));
        equal(await column(page, "compare.damage", "compare-result"), table, "damage of the result");
        const worn = await column(page, "compare.objective", "compare-worn");
        check(Number(worn[0]) > 0 && Number(worn[0]) <= barValue, `worn objective ${worn[0]}, best ${barValue}`);
        // The best result gains on the worn pieces: a signed difference in the better colour.
        const objectiveDiff = page.locator('[data-test="compare-table"] tbody[data-section="compare.objective"] [data-test="compare-diff"]');
        if (Number(worn[0]) < barValue) {
          check((await objectiveDiff.innerText()).startsWith("+"), "signed difference");
          equal(await objectiveDiff.getAttribute("class"), "trend-better", "difference colour");
        }

        await page.locator('[data-test="scatter-toggle"]').click();
        const chart = page.locator('[data-test="scatter-chart"]');
        await page.waitForFunction(() => document.querySelector('[data-test="scatter-chart"]')?.dataset.drawn === "100");
        await page.waitForFunction(() => (document.querySelector('[data-test="scatter-chart"]')?.dataset.pixels ?? "").split(";").length === 100);
        const target = loneliestPoint(await chart.getAttribute("data-pixels"), await shownResult(page));
        await chart.scrollIntoViewIfNeeded();
        const box = await chart.boundingBox();
        await page.mouse.click(box.x + target.x, box.y + target.y);
        await page.waitForFunction((n) => Number(document.querySelector('[data-test="result-number"] input')?.value) === n, target.result);
        await page.locator('[data-test="compare-result-head"]', { hasText: `Result #${target.result}` }).waitFor();
        await shoot(page, shots, "compare-and-plot");
        const english = wrongLanguage(await page.locator('[data-test="results"]').innerText(), "en");
        equal(english, [], "Chinese text in English mode");

        // In Chinese the same result comes back with the kept results (the stored predicate is sent as text: no closure).
        await waitForStored(page, "zelo_account_pages_1", (v) => v && v.plan && v.plan.results.length === 100 && v.plan.shownResult !== 1);
        await page.evaluate(() => localStorage.setItem("zelo-lang", "zh-cn"));
        await page.reload();
        await page.locator('[data-test="results-count"]').waitFor();
        await waitForLive(page);
        await page.locator('[data-test="compare-toggle"]').click();
        await page.locator('[data-test="scatter-toggle"]').click();
        await page.locator('[data-test="compare-result-head"]', { hasText: `结果 #${target.result}` }).waitFor();
        await page.waitForFunction(() => document.querySelector('[data-test="scatter-chart"]')?.dataset.drawn === "100");
        const chinese = wrongLanguage(await page.locator('[data-test="results"]').innerText(), "zh-cn");
        equal(chinese, [], "Latin words in Chinese mode");
        equal(b.errors, [], "page errors");
      } finally {
        await b.close();
      }
    },
  },
];
