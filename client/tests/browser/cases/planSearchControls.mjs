import { check, equal, freshBrowser } from "../harness.mjs";
import { chooseOption, gotoInApp, open, readStored, shoot, startInEnglish, waitForStored } from "./helpers.mjs";
import { wrongLanguage } from "./languages.mjs";
import { importCollection, waitForLive } from "./plan.mjs";

const MIN_EM = 60;
const SLOTS = ["flower", "feather", "sand", "cup", "head"];
const RESULT_SLOT = { flower: "flower", feather: "feather", sand: "sand", cup: "goblet", head: "head" };

const mastery = (pieces) => pieces.flatMap((a) => a.normalTags).filter((t) => t.name === "elementalMastery").reduce((s, t) => s + t.value, 0);
/** Four of Gladiator's Finale and fewer than two of Shimenawa's. */
function meetsSets(pieces) {
  const count = (set) => pieces.filter((a) => a.setName === set).length;
  return count("gladiatorFinale") >= 4 && count("shimenawaReminiscence") < 2;
}
const meets = (pieces) => meetsSets(pieces) && mastery(pieces) >= MIN_EM;

/** Every combination of one piece per slot. */
function combinations(bySlot) {
  return SLOTS.reduce((acc, slot) => acc.flatMap((c) => bySlot[slot].map((a) => [...c, a])), [[]]);
}

async function openSetup(page, title) {
  await page.locator('[data-test="open-computation"]').click();
  const dialog = page.locator(".el-dialog:visible", { hasText: title });
  await dialog.waitFor();
  return dialog;
}

async function pickSet(page, select, typed, option) {
  await select.click();
  await select.locator("input").fill(typed);
  await page.locator(".el-select-dropdown__item:visible", { hasText: option }).first().click();
}

export const planSearchCases = [
  {
    name: "plan page: a set filter and a stat minimum give only results that meet them, in both languages",
    async run({ base, shots, scratch }) {
      const b = await freshBrowser();
      const { page } = b;
      try {
        await startInEnglish(page, base, "/artifacts");
        await importCollection(page, scratch, 6);
        await gotoInApp(page, "/calculate");
        await waitForLive(page);

        let dialog = await openSetup(page, "Computation Setup");
        await pickSet(page, dialog.locator('[data-test="set-filter-include"]'), "Gladiator", "Gladiator's Finale (4-Piece)");
        await pickSet(page, dialog.locator('[data-test="set-filter-exclude"]'), "Shimenawa", "Shimenawa's Reminiscence (2-Piece)");
        await dialog.locator('[data-test="optimizer-filters"] h4').first().click();
        await dialog.locator('[data-test="minimum-add-stat"]').click();
        await chooseOption(page, dialog.locator('[data-test="minimum-target"]'), "Elemental Mastery");
        await dialog.locator('[data-test="minimum-value"] input').fill(String(MIN_EM));
        await dialog.locator('[data-test="minimum-value"] input').press("Tab");
        const english = wrongLanguage(await dialog.locator('[data-test="optimizer-filters"]').innerText(), "en");
        equal(english, [], "the search controls' texts in English");
        await shoot(page, shots, "plan-search-controls");
        await dialog.locator(".el-dialog__headerbtn").click();
        await dialog.waitFor({ state: "hidden" });

        await page.locator('[data-test="optimize"]').click();
        await page.locator('[data-test="results-count"]').waitFor({ timeout: 120_000 });
        await waitForStored(page, "zelo_account_pages_1", (v) => v?.plan?.results?.length > 0 && v.plan.minimums.length === 1);
        const { plan } = (await readStored(page, "zelo_account_pages_1")).value;
        const bySlot = (await readStored(page, "zelo_account_artifacts_1")).value;
        const byId = new Map(SLOTS.flatMap((s) => bySlot[s]).map((a) => [a.id, a]));

        // The fixture makes both parts matter: some combinations pass the sets but not the mastery.
        const all = combinations(bySlot);
        const qualifying = all.filter(meets);
        const setsOnly = all.filter(meetsSets);
        check(qualifying.length > 0 && qualifying.length < setsOnly.length, `combinations meeting all: ${qualifying.length} of ${setsOnly.length} with the sets`);
        equal(plan.results.length, Math.min(100, qualifying.length), "results: every qualifying combination up to 100");
        for (const [i, r] of plan.results.entries()) {
          const pieces = SLOTS.map((s) => byId.get(r[RESULT_SLOT[s]]));
          check(pieces.every(Boolean) && meets(pieces), `result ${i + 1} meets the filter and the minimum: ${JSON.stringify(r)}`);
        }
        // The panel of the shown result reads the mastery the minimum was checked on.
        const shown = SLOTS.map((s) => byId.get(plan.results[0][RESULT_SLOT[s]]));
        const panel = page.locator('[data-test="attribute-panel"] [data-field="elemental_mastery"] [data-test="panel-value"]');
        await page.waitForFunction(
          (v) => document.querySelector('[data-test="attribute-panel"] [data-field="elemental_mastery"] [data-test="panel-value"]')?.textContent.trim() === v,
          String(Math.round(mastery(shown))),
        );
        check(Number(await panel.innerText()) >= MIN_EM, "the shown result's panel mastery");

        // In Chinese, the kept controls come back with their choices.
        await page.evaluate(() => localStorage.setItem("zelo-lang", "zh-cn"));
        await open(page, base, "/calculate");
        await waitForLive(page);
        dialog = await openSetup(page, "计算设置");
        const filters = dialog.locator('[data-test="optimizer-filters"]');
        const chinese = await filters.innerText();
        equal(wrongLanguage(chinese, "zh-cn"), [], "the search controls' texts in Chinese");
        check(chinese.includes("（4件套）") && chinese.includes("（2件套）"), `the chosen bonuses in Chinese: ${chinese.slice(0, 200)}`);
        equal(await dialog.locator('[data-test="minimum-value"] input').inputValue(), String(MIN_EM), "the kept minimum");
        equal(b.errors, [], "page errors");
      } finally {
        await b.close();
      }
    },
  },
];
