import { writeFileSync } from "node:fs";
import { join } from "node:path";
import { check, equal, freshBrowser } from "../harness.mjs";
import { answerMessageBox, chooseOption, gotoInApp, shoot, startInEnglish, waitForStored } from "./helpers.mjs";
import { chooseCharacter, fillNamePrompt, importCollection, waitForLive } from "./plan.mjs";

/** The result bar's objective: "100.0/ 31467.9" gives 31467.9. */
async function barValue(page) {
  const text = (await page.locator('[data-test="result-bar"]').innerText()).trim();
  const m = /\/\s*([\d.]+)$/.exec(text);
  check(m, `result bar ${JSON.stringify(text)}`);
  return Number(m[1]);
}

/** The damage table's expected damage by row label, as shown. */
async function tableRows(page) {
  const rows = await page.locator('[data-test="damage-table"] tbody tr').allInnerTexts();
  return Object.fromEntries(rows.map((r) => r.split("\t").map((c) => c.trim())).map(([label, expect]) => [label, Number(expect)]));
}

/** HuTao's default objective (vaporize rate 0.5) from the table: half plain, half vaporized. */
async function mixFromTable(page) {
  const rows = await tableRows(page);
  check(rows["Pyro DMG"] > 0 && rows["Vaporize"] > 0, `table rows ${JSON.stringify(rows)}`);
  return 0.5 * rows["Pyro DMG"] + 0.5 * rows["Vaporize"];
}

async function waitForTableChange(page, before) {
  await page.waitForFunction(
    (b) => [...document.querySelectorAll('[data-test="damage-table"] tbody tr')].map((r) => r.innerText).join("|") !== b,
    before,
  );
}

const tableText = (page) => page.evaluate(() => [...document.querySelectorAll('[data-test="damage-table"] tbody tr')].map((r) => r.innerText).join("|"));

export const trustCases = [
  {
    name: "plan page: a result's bar equals the value recomputed from the damage table, both with the optimisation's set effects; the page's own can be shown; all of it survives a reload",
    async run({ base, shots, scratch }) {
      const b = await freshBrowser();
      const { page } = b;
      try {
        await startInEnglish(page, base, "/calculate");
        await waitForLive(page);
        await importCollection(page, scratch, 6);
        await gotoInApp(page, "/calculate");
        await chooseCharacter(page, "Pyro", "HuTao");
        equal(await page.locator('[data-test="tf-section"]').getAttribute("data-tf"), "HuTaoDefault", "target function");
        await chooseOption(page, page.locator('[data-test="skill-select"]'), "Charged Attack");
        await page.locator('[data-test="optimize"]').click();
        await page.locator('[data-test="results-count"]').waitFor({ timeout: 120_000 });
        const effects = page.locator('[data-test="result-effects"]');
        await effects.waitFor();
        equal(await effects.getAttribute("data-from"), "result", "figures use the optimisation's set effects");
        await page.locator('[data-test="damage-table"]', { hasText: "Vaporize" }).waitFor();
        const value = await barValue(page);
        // The table shows whole numbers: the mix of two rounded cells is within one of the bar.
        const mix = await mixFromTable(page);
        check(Math.abs(mix - value) <= 1, `bar ${value}, table mix ${mix}`);
        await shoot(page, shots, "trust-result-effects");

        // The page's own set effects: the table changes and no longer gives the bar's value.
        const before = await tableText(page);
        await page.locator('[data-test="figures-use-page"]').click();
        await waitForTableChange(page, before);
        equal(await effects.getAttribute("data-from"), "page", "figures use the page's set effects");
        const own = await mixFromTable(page);
        check(Math.abs(own - value) > 1, `the page's own set effects give ${own}, the bar ${value}`);
        await page.locator('[data-test="figures-use-result"]').click();
        await page.waitForFunction(() => document.querySelector('[data-test="result-effects"]')?.dataset.from === "result");

        // A reload brings back the set-up, the results and the figures that agree with them.
        await waitForStored(page, "zelo_account_pages_1", (v) => v && v.plan && v.plan.results.length > 0 && v.plan.character.name === "HuTao");
        await page.reload();
        await page.locator('[data-test="results-count"]').waitFor();
        await waitForLive(page);
        equal(await page.locator('[data-test="character-section"]').getAttribute("data-character"), "HuTao", "character after reload");
        await page.locator('[data-test="damage-table"]', { hasText: "Vaporize" }).waitFor();
        equal(await barValue(page), value, "result bar after reload");
        check(Math.abs((await mixFromTable(page)) - value) <= 1, "table after reload agrees with the bar");
        equal(b.errors, [], "page errors");
      } finally {
        await b.close();
      }
    },
  },
  {
    name: "plan page: saving over a preset of another character asks; save as new keeps both",
    async run({ base, shots }) {
      const b = await freshBrowser();
      const { page } = b;
      try {
        await startInEnglish(page, base, "/calculate");
        await waitForLive(page);
        await chooseCharacter(page, "Pyro", "HuTao");
        await page.locator('[data-test="preset-main"]').click();
        await fillNamePrompt(page, "Hu");

        await chooseCharacter(page, "Hydro", "Xingqiu");
        // Closing the question saves nothing.
        await page.locator('[data-test="preset-main"]').click();
        const question = 'Preset "Hu" belongs to Hu Tao; the character now is Xingqiu.';
        await page.locator(".el-message-box:visible", { hasText: question }).waitFor();
        await shoot(page, shots, "trust-preset-question");
        await page.keyboard.press("Escape");
        await page.locator(".el-message-box:visible").waitFor({ state: "hidden" });
        await page.locator('[data-test="preset-main"]').click();
        // The name prompt opens while the question closes: each box is found by its own text.
        await page.locator(".el-message-box:visible", { hasText: question }).getByRole("button", { name: "Save as New Preset", exact: true }).click();
        await fillNamePrompt(page, "Xq");
        await waitForStored(page, "zelo_account_presets_1", (v) => v && v.Hu && v.Hu.item.character.name === "HuTao" && v.Xq && v.Xq.item.character.name === "Xingqiu");

        // Overwriting is a choice the player makes.
        await chooseCharacter(page, "Pyro", "HuTao");
        await page.locator('[data-test="preset-main"]').click();
        await answerMessageBox(page, 'Preset "Xq" belongs to Xingqiu; the character now is Hu Tao.', "Overwrite");
        await waitForStored(page, "zelo_account_presets_1", (v) => v && v.Xq && v.Xq.item.character.name === "HuTao" && v.Hu.item.character.name === "HuTao");
        equal(b.errors, [], "page errors");
      } finally {
        await b.close();
      }
    },
  },
  {
    name: "artifacts page: Recommend ranks unlevelled artifacts for a character target function; no share entry without a web service",
    async run({ base, shots, scratch }) {
      const b = await freshBrowser();
      const { page } = b;
      try {
        await startInEnglish(page, base, "/calculate");
        await waitForLive(page);
        await chooseCharacter(page, "Pyro", "HuTao");
        await page.locator('[data-test="preset-main"]').click();
        await fillNamePrompt(page, "Hu");

        // Level-0 pieces: a crit-rate circlet and a defence circlet; HuTao's objective wants the first.
        const piece = (main, value) => ({ setName: "crimsonWitch", position: "head", mainTag: { name: main, value }, normalTags: [{ name: "lifePercentage", value: 0.047 }], level: 0, star: 5 });
        const path = join(scratch, "fresh.json");
        writeFileSync(path, JSON.stringify({ version: "1", flower: [], feather: [], sand: [], cup: [], head: [piece("defendPercentage", 0.087), piece("critical", 0.047)] }));
        await gotoInApp(page, "/artifacts");
        await page.locator('[data-test="tool-import"]').click();
        const dialog = page.locator(".el-dialog:visible", { hasText: "Import artifacts" });
        await dialog.locator('[data-test="import-file"]').setInputFiles(path);
        await dialog.locator('[data-test="import-confirm"]').click();
        await dialog.waitFor({ state: "hidden" });

        await page.locator('[data-test="tool-recommend"]').click();
        const drawer = page.locator('[data-test="recommend-drawer"]');
        await drawer.locator('[data-test="recommend-list"]').waitFor();
        equal(await drawer.locator('[data-test="recommend-failed"], [data-test="recommend-skipped"]').count(), 0, "no failure");
        const cards = drawer.locator(".artifact-card");
        equal(await cards.count(), 2, "recommended pieces");
        check((await cards.first().innerText()).includes("Crit Rate"), `first recommendation ${JSON.stringify(await cards.first().innerText())}`);
        await shoot(page, shots, "trust-recommend");
        await page.keyboard.press("Escape");

        await page.locator('[data-test="tool-export"] .el-dropdown__caret-button').click();
        await page.locator('[data-test="tool-export-good"]:visible').waitFor();
        equal(await page.locator('[data-test="tool-share"]:visible').count(), 0, "share entry without a web service");
        equal(b.errors, [], "page errors");
      } finally {
        await b.close();
      }
    },
  },
];
