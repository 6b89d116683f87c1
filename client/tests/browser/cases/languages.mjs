import { check, freshBrowser } from "../harness.mjs";
import { gotoInApp, open, putStored, waitForStored } from "./helpers.mjs";
import { storedCollection } from "./presets.mjs";

// Every page, as a fresh profile shows it (so no player data brings names of its own).
export const LANGUAGE_ROUTES = [
  "/intro", "/setup", "/account", "/artifacts", "/artifacts-kumi", "/presets", "/calculate", "/team-optimization",
  "/potential", "/best-set", "/character/HuTao", "/playground", "/help/export-tools", "/tomodachi",
];

// Words that are the same in both languages: the product's, the tools' and the formats' names,
// the version mark, and the stat abbreviations the game itself writes in Latin letters.
const SHARED_WORDS = new Set([
  "Zelo", "ZELO", "ZELO-DSL", "DSL", "V", "BUFF", "BETA", "GOOD", "JSON", "GitHub", "Nimbra", "Amenoma", "cocogoat",
  "HP", "ATK", "DEF", "CD", "Playground", "A", "C", "Lv", "s", "x",
  // The scanner's and its page's names, the system it cannot run on, a version's mark and a size.
  "NIMBRA", "WebUI", "Windows", "v", "kB",
  // The default account's name is the player's data (stored, renamable), not a label.
  "default",
]);
// The language picker names each language in itself.
const OWN_NAMES = ["简体中文", "English"];

const CJK = /[\u3040-\u30ff\u3400-\u9fff\uf900-\ufaff\uff00-\uffef]+/g;

/**
 * The texts a page shows: its title and its visible text, without the language picker's own
 * names and without program text (the formula editor and what a program prints).
 */
async function shownText(page) {
  const text = await page.evaluate(() => {
    let shown = document.body.innerText;
    for (const code of document.querySelectorAll('.monaco-editor, [data-test="pg-output"]')) shown = shown.replace(code.innerText, "");
    return `${document.title}\n${shown}`;
  });
  return OWN_NAMES.reduce((t, n) => t.replaceAll(n, ""), text);
}

/** Chinese characters in English mode, and Latin words other than the shared ones in Chinese mode. */
export function wrongLanguage(text, language) {
  if (language === "en") return [...new Set(text.match(CJK) ?? [])];
  const words = text.match(/[A-Za-z][A-Za-z'’-]*/g) ?? [];
  return [...new Set(words.filter((w) => !SHARED_WORDS.has(w)))];
}

// The main dialogs, drawers and questions: the page, the button that opens one, and what to wait
// for before its text is read (the plan page's figures come from the engine).
const DIALOGS = [
  { route: "/artifacts", open: '[data-test="tool-import"]' },
  { route: "/artifacts", open: '[data-test="tool-scan"]' },
  { route: "/artifacts", open: '[data-test="tool-add"]' },
  { route: "/artifacts", open: '[data-test="artifact-edit"]' },
  { route: "/artifacts", open: '[data-test="artifact-delete"]' },
  { route: "/calculate", open: '[data-test="open-computation"]' },
  { route: "/calculate", open: '[data-test="open-effect"]' },
  { route: "/calculate", open: '[data-test="add-buff"]' },
  { route: "/calculate", open: '[data-test="open-analysis"]' },
  { route: "/calculate", open: '[data-test="open-save-group"]' },
  { route: "/calculate", open: '[data-test="open-use-group"]' },
  { route: "/calculate", open: '[data-test="open-composition"]' },
  { route: "/calculate", open: '[data-test="open-enemy"]' },
  { route: "/calculate", open: '[data-test="open-gain"]' },
];

const SHOWN = ".el-dialog:visible, .el-drawer:visible, .el-message-box:visible";

/** Opens one dialog, reads what it shows (title and body) and closes it again. */
async function dialogText(page, opener) {
  const button = page.locator(`${opener}:visible`).first();
  await button.waitFor();
  // A button that needs the engine's figures is enabled once they are drawn.
  await page.waitForFunction((sel) => [...document.querySelectorAll(sel)].some((e) => e.offsetParent !== null && !e.disabled), opener);
  // Clicked in the page: right after a dialog closes, its fading layer takes a pointer's click.
  await button.evaluate((e) => e.click());
  const shown = page.locator(SHOWN).last();
  await shown.waitFor();
  await page.waitForTimeout(500);
  const text = await shown.innerText();
  const close = shown.locator(".el-dialog__headerbtn, .el-drawer__close-btn, .el-message-box__headerbtn").first();
  if ((await close.count()) > 0) await close.evaluate((e) => e.click());
  else await page.keyboard.press("Escape");
  await page.locator(SHOWN).first().waitFor({ state: "hidden" });
  return text;
}

/**
 * Runs `body` in a fresh browser for each language, the language chosen on the intro page, and
 * fails once at the end with every text `body` found in the other language.
 */
async function inEachLanguage(base, body) {
  const faults = [];
  for (const language of ["en", "zh-cn"]) {
    const b = await freshBrowser();
    try {
      await open(b.page, base, "/intro");
      await b.page.evaluate((l) => localStorage.setItem("zelo-lang", l), language);
      await body(b, language, faults);
    } finally {
      await b.close();
    }
  }
  check(faults.length === 0, `texts in the other language:\n${faults.join("\n")}`);
}

export const languageCases = [
  {
    name: "every page shows its texts in the chosen language only, in both languages",
    async run({ base }) {
      await inEachLanguage(base, async (b, language, faults) => {
        await b.page.reload();
        await b.page.locator("#app footer").first().waitFor();
        for (const route of LANGUAGE_ROUTES) {
          await gotoInApp(b.page, route);
          await b.page.waitForURL(new RegExp(`${route}$`));
          // Pages load lazily and draw their figures once the engine has answered.
          await b.page.waitForTimeout(route === "/calculate" || route === "/playground" ? 4000 : 1200);
          const wrong = wrongLanguage(await shownText(b.page), language);
          if (wrong.length > 0) faults.push(`${language} ${route}: ${wrong.slice(0, 30).join(" ")}`);
        }
      });
    },
  },
  {
    name: "the pages' main dialogs, drawers and a delete question show their texts in the chosen language only",
    async run({ base }) {
      await inEachLanguage(base, async (b, language, faults) => {
        await waitForStored(b.page, "zelo_meta", (v) => v && v.version === 1);
        // One artifact per slot, so that the edit drawer and the delete question have one to open.
        await putStored(b.page, "zelo_account_artifacts_1", storedCollection(1));
        let at = "";
        for (const d of DIALOGS) {
          if (d.route !== at) {
            await open(b.page, base, d.route);
            at = d.route;
          }
          const wrong = wrongLanguage(OWN_NAMES.reduce((t, n) => t.replaceAll(n, ""), await dialogText(b.page, d.open)), language);
          if (wrong.length > 0) faults.push(`${language} ${d.route} ${d.open}: ${wrong.slice(0, 30).join(" ")}`);
        }
      });
    },
  },
];
