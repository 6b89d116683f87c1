import { writeFileSync } from "node:fs";
import { join } from "node:path";
import { check, equal, freshBrowser } from "../harness.mjs";
import { chooseOption, gotoInApp, shoot, startInEnglish } from "./helpers.mjs";

const SUBS = [
  ["critical", 0.035], ["criticalDamage", 0.07], ["attackPercentage", 0.053], ["attackStatic", 18],
  ["elementalMastery", 21], ["recharge", 0.058], ["lifePercentage", 0.047], ["defendStatic", 19],
];
const MAIN = {
  flower: { name: "lifeStatic", value: 4780 },
  feather: { name: "attackStatic", value: 311 },
  sand: { name: "attackPercentage", value: 0.466 },
  cup: { name: "fireBonus", value: 0.466 },
  head: { name: "critical", value: 0.311 },
};
const SETS = ["crimsonWitch", "gladiatorFinale", "shimenawaReminiscence"];

/** `perSlot` level-20 artifacts per slot, sets and sub stats varied but fixed. */
export function collection(perSlot) {
  const file = { version: "1", flower: [], feather: [], sand: [], cup: [], head: [] };
  let k = 0;
  for (const slot of Object.keys(MAIN)) {
    for (let i = 0; i < perSlot; i++, k++) {
      const subs = [0, 1, 2, 3].map((j) => SUBS[(k + j * 3) % SUBS.length]).filter((s) => s[0] !== MAIN[slot].name);
      file[slot].push({
        setName: SETS[i % SETS.length],
        position: slot,
        mainTag: MAIN[slot],
        normalTags: subs.slice(0, 4).map(([name, v], j) => ({ name, value: v * (1 + ((k + j) % 4)) })),
        level: 20,
        star: 5,
      });
    }
  }
  return file;
}

/** Imports `perSlot` artifacts per slot on the artifacts page, reached with `go` (the router's address by default). */
export async function importCollection(page, scratch, perSlot, go = gotoInApp) {
  await importFile(page, scratch, `plan-${perSlot}.json`, collection(perSlot), go);
}

/** Imports an artifact file of the given content on the artifacts page. */
export async function importFile(page, scratch, name, file, go = gotoInApp) {
  const path = join(scratch, name);
  writeFileSync(path, JSON.stringify(file));
  await go(page, "/artifacts");
  await page.locator('[data-test="tool-import"]').click();
  const dialog = page.locator(".el-dialog:visible", { hasText: "Import artifacts" });
  await dialog.locator('[data-test="import-file"]').setInputFiles(path);
  await dialog.locator('[data-test="import-confirm"]').click();
  await dialog.waitFor({ state: "hidden" });
}


const attr = (page, test, name) => page.locator(`[data-test="${test}"]`).first().getAttribute(name);

async function panelValue(page, field) {
  return (await page.locator(`[data-test="attribute-panel"] [data-field="${field}"] [data-test="panel-value"]`).innerText()).trim();
}

/** Wait until the engine has answered once (the panel shows numbers). */
/** Answers the open preset-name prompt with `name`; the preset button then names it. */
export async function fillNamePrompt(page, name) {
  const box = page.locator(".el-message-box:visible", { hasText: "Enter a name (a preset of the same name is replaced)" });
  await box.locator("input").fill(name);
  await box.getByRole("button", { name: "Confirm" }).click();
  await page.locator('[data-test="preset-main"]', { hasText: name }).waitFor();
}

export async function waitForLive(page) {
  await page.waitForFunction(() => {
    const el = document.querySelector('[data-test="attribute-panel"] [data-field="atk"] [data-test="panel-value"]');
    return el && /^\d+$/.test(el.textContent.trim());
  }, null, { timeout: 60_000 });
}

export async function chooseCharacter(page, element, name) {
  await page.locator('[data-test="character-picker"]').click();
  await page.locator(`.el-cascader-node [data-element="${element}"]`).click();
  await page.locator(`.el-cascader-node [data-character="${name}"]`).click();
  await page.waitForFunction((n) => document.querySelector('[data-test="character-section"]')?.dataset.character === n, name);
}

async function pickArtifact(page, slot, nth) {
  await page.locator(`[data-test="slot-box"][data-slot="${slot}"]`).click();
  const dialog = page.locator('.el-dialog:visible', { hasText: "Select Artifact" });
  await dialog.waitFor();
  await dialog.locator('[data-test="picker-item"]').nth(nth).click();
  await dialog.waitFor({ state: "hidden" });
}

async function openDialog(page, button, title, shots, shot) {
  await page.locator(`[data-test="${button}"]`).click();
  const dialog = page.locator(".el-dialog:visible", { hasText: title });
  await dialog.waitFor();
  await shoot(page, shots, shot);
  return dialog;
}

async function closeDialog(page, dialog) {
  await dialog.locator(".el-dialog__headerbtn").click();
  await dialog.waitFor({ state: "hidden" });
}

export const planCases = [
  {
    name: "plan page: defaults, character changes across weapon types, recompute time, presets saved and applied",
    async run({ base, shots }) {
      const b = await freshBrowser();
      const { page } = b;
      try {
        await startInEnglish(page, base, "/calculate");
        await waitForLive(page);
        equal(
          [await attr(page, "character-section", "data-character"), await attr(page, "weapon-section", "data-weapon"), await attr(page, "tf-section", "data-tf")],
          ["Amber", "PolarStar", "AmberDefault"],
          "defaults",
        );
        // Amber's first entry is a bow shot: physical, no reaction rows.
        await page.locator('[data-test="damage-table"]', { hasText: "Physical DMG" }).waitFor();
        await shoot(page, shots, "plan-default");

        // Another weapon type replaces the weapon; the same type keeps it.
        await chooseCharacter(page, "Pyro", "Diluc");
        equal(await attr(page, "weapon-section", "data-weapon"), "WolfsGravestone", "Diluc's weapon");
        equal(await attr(page, "tf-section", "data-tf"), "DilucDefault", "Diluc's target function");
        await chooseCharacter(page, "Electro", "Fischl");
        equal(await attr(page, "weapon-section", "data-weapon"), "PolarStar", "Fischl's weapon");
        // An Electro infusion adds the aggravate row.
        await chooseOption(page, page.locator('[data-test="infusion"]'), "Electro");
        await page.locator('[data-test="damage-table"]', { hasText: "Aggravate" }).waitFor();
        await chooseOption(page, page.locator('[data-test="infusion"]'), "None");
        await chooseCharacter(page, "Pyro", "Amber");
        equal(await attr(page, "weapon-section", "data-weapon"), "PolarStar", "same weapon type keeps the weapon");

        // Each edit recomputes the panel; the page records how long the engine calls took.
        const atkBefore = await panelValue(page, "atk");
        const figures = [];
        for (let c = 1; c <= 6; c++) {
          const input = page.locator('[data-test="constellation"] input');
          await input.fill(String(c % 7));
          await input.press("Enter");
          await page.waitForTimeout(50);
          figures.push(Number(await attr(page, "calculate-page", "data-recompute-ms")));
        }
        await page.locator('[data-test="talent-1"] input').fill("1");
        await page.locator('[data-test="talent-1"] input').press("Enter");
        figures.sort((x, y) => x - y);
        console.log(`plan page recompute after an edit: median ${figures[3].toFixed(2)} ms, max ${figures.at(-1).toFixed(2)} ms (${figures.length} edits)`);
        check(figures.every((f) => f > 0), `recompute figures ${figures}`);

        // A new preset, then back to it after a change.
        await page.locator('[data-test="preset-main"]').click();
        await fillNamePrompt(page, "Test Amber");
        await page.locator(".el-message", { hasText: "Saved" }).waitFor();
        equal((await page.locator('[data-test="preset-main"]').innerText()).trim(), "Save Preset「Test Amber」", "preset button");
        await chooseCharacter(page, "Pyro", "Diluc");
        await page.locator('[data-test="preset-button"] .el-dropdown__caret-button').click();
        await page.locator('.el-dropdown-menu__item[data-preset="Test Amber"]:visible').click();
        await page.waitForFunction(() => document.querySelector('[data-test="character-section"]')?.dataset.character === "Amber");
        equal(await attr(page, "weapon-section", "data-weapon"), "PolarStar", "preset's weapon");
        equal(await page.locator('[data-test="talent-1"] input').inputValue(), "1", "preset's talent");
        await page.locator('[data-test="preset-main"]').click();
        await page.locator(".el-message", { hasText: "Preset updated" }).waitFor();
        await shoot(page, shots, "plan-preset");

        // Narrow screens stack the three columns.
        await page.setViewportSize({ width: 600, height: 900 });
        await page.waitForFunction(() => {
          const box = (t) => document.querySelector(`[data-test="${t}"]`).getBoundingClientRect();
          return box("column-artifacts").top >= box("column-setup").bottom - 1 && box("column-stats").top >= box("column-artifacts").bottom - 1;
        });
        await shoot(page, shots, "plan-narrow");
        check(atkBefore !== "", "panel shown");
        equal(b.errors, [], "page errors");
      } finally {
        await b.close();
      }
    },
  },
  {
    name: "plan page: picking artifacts changes the panel, lock all, set effects, buffs and every dialog",
    async run({ base, shots, scratch }) {
      const b = await freshBrowser();
      const { page } = b;
      try {
        await startInEnglish(page, base, "/artifacts");
        await importCollection(page, scratch, 3);
        await gotoInApp(page, "/calculate");
        await waitForLive(page);
        const hp = await panelValue(page, "hp");
        await pickArtifact(page, "flower", 0);
        await page.waitForFunction((v) => {
          const el = document.querySelector('[data-test="attribute-panel"] [data-field="hp"] [data-test="panel-value"]');
          return el && el.textContent.trim() !== v;
        }, hp);
        // Its main stat gives 4780 HP; an HP% sub stat may add more.
        const added = Number(await panelValue(page, "hp")) - Number(hp);
        check(added >= 4780, `the flower adds ${added} HP`);
        // Four of a set with options shows that set's editors.
        for (const slot of ["feather", "sand", "cup"]) await pickArtifact(page, slot, 0);
        await page.locator('[data-set-effect="crimsonWitch"]').waitFor();
        await page.getByText("4-Piece Effect:").waitFor();
        await pickArtifact(page, "head", 1);
        await shoot(page, shots, "plan-artifacts");
        console.log(`plan page recompute with five artifacts: ${Number(await attr(page, "calculate-page", "data-recompute-ms")).toFixed(2)} ms`);

        // Locking every chosen artifact leaves them all out of the panel.
        await page.locator('[data-test="lock-all"]').click();
        await page.locator('[data-test="unlock-all"]').waitFor();
        await page.waitForFunction((v) => document.querySelector('[data-test="attribute-panel"] [data-field="hp"] [data-test="panel-value"]')?.textContent.trim() === v, hp);
        await page.locator('[data-test="unlock-all"]').click();
        await page.locator('[data-test="lock-all"]').waitFor();

        // Buffs: search, add, then the list shows it.
        const buffs = await openDialog(page, "add-buff", "Select BUFF", shots, "plan-buff-dialog");
        await buffs.locator('input[data-test="buff-search"], [data-test="buff-search"] input').fill("ATK");
        await buffs.locator('[data-test="buff-entry"]:visible').first().click();
        await page.locator('[data-test="buff-item"]').waitFor();

        await closeDialog(page, await openDialog(page, "open-computation", "Computation Setup", shots, "plan-computation"));
        await closeDialog(page, await openDialog(page, "open-effect", "Artifact Effect Setup", shots, "plan-effect"));
        await closeDialog(page, await openDialog(page, "open-enemy", "Enemy Setup", shots, "plan-enemy"));
        await chooseOption(page, page.locator('[data-test="infusion"]'), "Pyro");
        await page.locator('[data-test="damage-table"]', { hasText: "Vaporize" }).waitFor();
        const composition = await openDialog(page, "open-composition", "Damage Composition", shots, "plan-composition");
        // A Pyro hit: normal, melt and vaporize variants.
        equal(await composition.locator('[data-test="composition-variant"] .el-radio-button').count(), 3, "Pyro variants");
        const before = await composition.locator('[data-test="composition-value"]').innerText();
        await composition.locator('[data-group="atk"] .el-checkbox').first().click();
        await page.waitForFunction((v) => document.querySelector('[data-test="composition-value"]')?.textContent !== v, before);
        await closeDialog(page, composition);
        const gain = await openDialog(page, "open-gain", "Stats Gain Curve", shots, "plan-gain");
        check((await gain.locator("canvas").count()) >= 2, "two charts");
        await closeDialog(page, gain);
        const analysis = await openDialog(page, "open-analysis", "Artifacts Analysis", shots, "plan-analysis");
        check((await analysis.locator(".el-table__row").count()) > 0, "analysis rows");
        await closeDialog(page, analysis);

        const save = await openDialog(page, "open-save-group", "Save as Artifact Group", shots, "plan-save-group");
        await save.locator('input[data-test="group-name"], [data-test="group-name"] input').fill("Plan group");
        await save.locator('[data-test="group-confirm"]').click();
        await save.waitFor({ state: "hidden" });
        const ids = await attr(page, "slot-boxes", "data-ids");
        for (const slot of ["flower", "feather"]) await page.locator(`[data-test="slot-box"][data-slot="${slot}"] [data-test="artifact-delete"]`).click();
        check((await attr(page, "slot-boxes", "data-ids")).startsWith("-1,-1,"), "slots emptied");
        const use = await openDialog(page, "open-use-group", "Select Artifact Group", shots, "plan-use-group");
        await use.getByText("Plan group").click();
        await use.waitFor({ state: "hidden" });
        equal(await attr(page, "slot-boxes", "data-ids"), ids, "group put back");
        equal(b.errors, [], "page errors");
      } finally {
        await b.close();
      }
    },
  },
  {
    name: "plan page: optimisation with no artifacts, then on an imported collection, and applying a result",
    async run({ base, shots, scratch }) {
      const b = await freshBrowser();
      const { page } = b;
      try {
        await startInEnglish(page, base, "/calculate");
        await waitForLive(page);
        await page.locator('[data-test="optimize"]').click();
        await page.locator(".el-message--error", { hasText: "No artifacts: add artifacts first" }).waitFor();
        await page.locator(".el-message--error").waitFor({ state: "detached", timeout: 10_000 });

        await importCollection(page, scratch, 6);
        await gotoInApp(page, "/calculate");

        // Cancelled while the worker is still on its way: nothing changes, no error shows.
        let release;
        const held = new Promise((r) => (release = r));
        await b.context.route(/engine\.worker-[^/]*\.js$/, async (route) => {
          await held;
          await route.continue().catch(() => {});
        });
        await page.locator('[data-test="optimize"]').click();
        await page.getByRole("button", { name: "Cancel" }).click();
        await page.getByText("Zelo is working it out").first().waitFor({ state: "hidden" });
        release();
        await b.context.unrouteAll({ behavior: "ignoreErrors" });
        equal(await page.locator('[data-test="results"]').count(), 0, "results after cancelling");
        equal(await page.locator(".el-message--error").count(), 0, "error messages after cancelling");

        await page.locator('[data-test="optimize"]').click();
        await page.getByText("Zelo is working it out").first().waitFor();
        await shoot(page, shots, "plan-optimizing");
        await page.locator('[data-test="results-count"]').waitFor({ timeout: 120_000 });
        const count = await page.locator('[data-test="results-count"]').innerText();
        check(/^\d+ artifact combinations? computed$/.test(count.trim()), `results line ${JSON.stringify(count)}`);
        equal((await page.locator('[data-test="result-bar"]').innerText()).trim().startsWith("100.0/ "), true, "best result bar");
        const first = await attr(page, "slot-boxes", "data-ids");
        check(!first.includes("-1"), `result 1 fills the slots: ${first}`);
        await page.locator('[data-test="result-number"] input').fill("2");
        await page.locator('[data-test="result-number"] input').press("Enter");
        await page.waitForFunction((v) => document.querySelector('[data-test="slot-boxes"]')?.dataset.ids !== v, first);
        await shoot(page, shots, "plan-results");
        equal(b.errors, [], "page errors");
      } finally {
        await b.close();
      }
    },
  },
  {
    name: "plan page: a formula objective's error shows the engine's reason under the page's sentence, on one worker and on three",
    async run({ base, shots, scratch }) {
      const b = await freshBrowser();
      const { page } = b;
      try {
        // The page reads the core count at every run: the second run shares its search among three workers.
        await page.addInitScript(() => Object.defineProperty(navigator, "hardwareConcurrency", { get: () => globalThis.testCores ?? 1 }));
        await startInEnglish(page, base, "/artifacts");
        await importCollection(page, scratch, 3);
        await gotoInApp(page, "/calculate");
        await waitForLive(page);
        await page.getByRole("tab", { name: "ZELO-DSL" }).click();
        await page.locator('textarea[data-test="dsl-source"], [data-test="dsl-source"] textarea').fill("prop a = HuTao.atk\nprop c = HuTao.crit");
        for (const cores of [1, 3]) {
          await page.evaluate((n) => (globalThis.testCores = n), cores);
          await page.locator('[data-test="optimize"]').click();
          const shown = page.locator(".el-message--error [data-test=engine-error]").last();
          await shown.waitFor({ timeout: 120_000 });
          equal(await shown.locator("[data-test=engine-error-sentence]").innerText(), "The formula has an error: check it", `sentence on ${cores}`);
          equal(await shown.locator("[data-test=engine-error-details]").innerText(), "Details: at 2:16: prop name `crit` not found", `reason on ${cores}`);
          if (cores === 1) await shoot(page, shots, "plan-formula-error");
          await page.locator(".el-message--error").first().waitFor({ state: "detached", timeout: 10_000 });
        }
        equal(await page.locator('[data-test="results"]').count(), 0, "results after a refused formula");
        equal(b.errors, [], "page errors");
      } finally {
        await b.close();
      }
    },
  },
];
