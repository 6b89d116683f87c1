import { readFileSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { check, freshBrowser } from "../harness.mjs";
import { gotoInApp, shoot, startInEnglish } from "./helpers.mjs";

// Ten characters of every element, chosen for their many options, choices and unusual entry names.
const CHARACTERS = [
  ["Pyro", "HuTao"], ["Hydro", "Furina"], ["Cryo", "KamisatoAyaka"], ["Cryo", "Skirk"], ["Electro", "YaeMiko"],
  ["Electro", "Cyno"], ["Anemo", "Wanderer"], ["Geo", "Xilonen"], ["Geo", "Navia"], ["Dendro", "Nahida"],
];

const CJK = /[\u3000-\u9fff]/;
const squash = (s) => s.toLowerCase().replace(/[\s_\-()]/g, "");
/** A word written as code: a digit inside letters ("Q2Pyro", "Be50"), camel case ("PlungingE"), or an underscore. ("C6" and "DoT" are words.) */
const codeShaped = (text) => text.split(/[\s/()（）]+/).some((w) => /[A-Za-z]\d+[A-Za-z]|[A-Za-z]{2,}\d|[a-z]{2}[A-Z]|_/.test(w));

/** Identifiers of these characters' options that are plain English words. */
const WORDS = new Set(["combo", "element", "elements", "value", "state", "fighting", "spirit", "zero", "energy", "base", "atk", "damage", "weight"]);

/** Why a shown text is not a proper English display name for identifier `id`, or null when it is one. */
function rawReason(text, ids) {
  if (!text.trim()) return "empty";
  if (CJK.test(text)) return "Chinese in English mode";
  if (/^\d+$/.test(text.trim())) return "a bare number";
  if (codeShaped(text)) return "shaped like an identifier";
  // "Le 50" for `le_50` or "Sdpoints" for `sdpoints` is the identifier in other letters; an identifier
  // that is already English words ("combo", "fighting_spirit") may be its own title.
  if (ids.some((id) => squash(id) === squash(text)) && !text.split(/\s+/).every((w) => WORDS.has(w.toLowerCase()))) return "the identifier itself";
  return null;
}

export async function chooseCharacter(page, element, name) {
  await page.locator('[data-test="character-picker"]').click();
  await page.locator(`.el-cascader-node [data-element="${element}"]`).click();
  await page.locator(`.el-cascader-node [data-character="${name}"]`).click();
  await page.waitForFunction((n) => document.querySelector('[data-test="character-section"]')?.dataset.character === n, name);
}

/** Every option editor on the page: its option name, title and the labels of its choices and switch. */
function optionTexts(page) {
  return page.evaluate(() =>
    [...document.querySelectorAll('[data-test="calculate-page"] [data-test="param-editor"]')].map((el) => ({
      name: el.dataset.param,
      title: el.querySelector(".param-title")?.textContent.trim() ?? "",
      choices: [...el.querySelectorAll(".el-radio__label, .el-switch__label, .el-checkbox__label, .el-radio-button__inner")].map((c) => c.textContent.trim()),
    })),
  );
}

/** The skill select's groups and entries, read from its open list. */
async function skillTexts(page) {
  await page.locator('[data-test="skill-select"]').click();
  const list = page.locator(".el-select-dropdown:visible").last();
  await list.locator(".el-select-dropdown__item").first().waitFor();
  const texts = await list.evaluate((el) => ({
    groups: [...el.querySelectorAll(".el-select-group__title")].map((g) => g.textContent.trim()),
    entries: [...el.querySelectorAll(".el-select-dropdown__item")].map((o) => o.textContent.trim()),
  }));
  await page.keyboard.press("Escape");
  await list.waitFor({ state: "hidden" });
  return texts;
}

export const namesCases = [
  {
    name: "names: English mode shows no raw identifier in the plan page's option and skill lists",
    async run({ base, shots }) {
      // The engine's own entry identifiers, which no label may repeat.
      const engineData = JSON.parse(readFileSync(fileURLToPath(new URL("../../../../engine/data/characters.json", import.meta.url)), "utf8")).characters;
      const entryIds = Object.fromEntries(engineData.map((c) => [c.id, c.entries.map((e) => e.id)]));
      const b = await freshBrowser();
      const { page } = b;
      const faults = [];
      const checked = { options: 0, choices: 0, entries: 0 };
      try {
        await startInEnglish(page, base, "/intro");
        await gotoInApp(page, "/calculate");
        await page.locator('[data-test="character-picker"]').waitFor();
        for (const [element, name] of CHARACTERS) {
          await chooseCharacter(page, element, name);
          for (const o of await optionTexts(page)) {
            checked.options++;
            checked.choices += o.choices.length;
            const why = rawReason(o.title, [o.name]);
            if (why) faults.push(`${name}: option ${o.name} titled ${JSON.stringify(o.title)} (${why})`);
            for (const c of o.choices) {
              const whyChoice = rawReason(c, [o.name]);
              if (whyChoice) faults.push(`${name}: a choice of ${o.name} reads ${JSON.stringify(c)} (${whyChoice})`);
            }
          }
          const skills = await skillTexts(page);
          check(skills.entries.length === entryIds[name].length, `${name} shows ${skills.entries.length} entries, the engine has ${entryIds[name].length}`);
          for (const g of skills.groups) {
            const why = rawReason(g, []);
            if (why) faults.push(`${name}: talent ${JSON.stringify(g)} (${why})`);
          }
          checked.entries += skills.entries.length;
          for (const e of skills.entries) {
            const why = rawReason(e, entryIds[name]);
            if (why) faults.push(`${name}: entry ${JSON.stringify(e)} (${why})`);
          }
          if (name === "Nahida" || name === "YaeMiko") await shoot(page, shots, `names-${name}`);
        }
        console.log(`names: ${checked.options} option titles, ${checked.choices} choices and ${checked.entries} skill entries read for ${CHARACTERS.length} characters`);
        check(faults.length === 0, `raw names shown:\n  ${faults.join("\n  ")}`);
      } finally {
        await b.close();
      }
    },
  },
];
