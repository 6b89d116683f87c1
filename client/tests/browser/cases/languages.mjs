import { check, freshBrowser } from "../harness.mjs";
import { gotoInApp, open } from "./helpers.mjs";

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

export const languageCases = [
  {
    name: "every page shows its texts in the chosen language only, in both languages",
    async run({ base }) {
      const faults = [];
      for (const language of ["en", "zh-cn"]) {
        const b = await freshBrowser();
        try {
          await open(b.page, base, "/intro");
          await b.page.evaluate((l) => localStorage.setItem("zelo-lang", l), language);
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
        } finally {
          await b.close();
        }
      }
      check(faults.length === 0, `texts in the other language:\n${faults.join("\n")}`);
    },
  },
];
