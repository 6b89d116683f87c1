import { check, equal, freshBrowser } from "../harness.mjs";
import { open, shoot } from "./helpers.mjs";

const OUTPUT = '[data-test="pg-output"] p';

async function openPlayground(page, base) {
  await open(page, base, "/playground");
  await page.locator(".monaco-editor .view-lines", { hasText: "print(result)" }).waitFor();
}

/** Replace the editor's text, as if pasted (no automatic brackets). */
async function setProgram(page, text) {
  await page.locator(".monaco-editor .view-lines").click();
  await page.keyboard.press("Control+A");
  await page.keyboard.press("Delete");
  if (text) await page.keyboard.insertText(text);
}

async function runAndWait(page, count) {
  await page.locator('[data-test="pg-run"]').click();
  await page.waitForFunction(({ sel, n }) => document.querySelectorAll(sel).length === n, { sel: OUTPUT, n: count });
  return page.locator(OUTPUT).allInnerTexts();
}

/** The colour of each coloured piece of the editor's first line: [[text, "rgb(...)"], ...]. */
function firstLineColours(page) {
  return page.evaluate(() => {
    const line = [...document.querySelectorAll(".monaco-editor .view-line")].sort(
      (a, b) => parseFloat(a.style.top) - parseFloat(b.style.top),
    )[0];
    return [...line.querySelectorAll("span > span")]
      .flatMap((s) => (s.textContent.trim() ? [[s.textContent.replace(/\u00a0/g, " ").trim(), getComputedStyle(s).color]] : []));
  });
}

const KEYWORD = "rgb(255, 165, 0)";
const NUMBER = "rgb(122, 158, 194)";
const PROP = "rgb(158, 123, 176)";
const GLOBAL = "rgb(165, 194, 97)";
const CHARACTER = "rgb(153, 255, 0)";
const IDENTIFIER = "rgb(211, 211, 211)";
const TEXT = "rgb(204, 204, 204)";
// The dark theme's comment colour, inherited.
const COMMENT = "rgb(96, 139, 78)";

/** Colouring happens after the text is shown: wait until the first line has the expected colours. */
async function waitForColours(page, expected) {
  let actual = null;
  for (let i = 0; i < 50; i++) {
    actual = await firstLineColours(page);
    if (JSON.stringify(actual) === JSON.stringify(expected)) return;
    await page.waitForTimeout(100);
  }
  equal(actual, expected, "colours of the first line");
}

function expectSuccessRun(lines, what) {
  equal(lines.length, 3, `${what}: line count of ${JSON.stringify(lines)}`);
  equal(lines[0], "[success]", `${what}: first line`);
  check(/^ZELO: \d+(\.\d+)?$/.test(lines[1]), `${what}: printed line ${JSON.stringify(lines[1])}`);
  equal(lines[2], "", `${what}: last line`);
}

export const playgroundCases = [
  {
    name: "playground: the default program for the default set-up, two runs accumulate, clearing empties the output",
    async run({ base, shots }) {
      const b = await freshBrowser();
      const { page } = b;
      try {
        await openPlayground(page, base);
        equal(await page.title(), "Playground | Zelo", "document title");
        await page.getByText("无BUFF").waitFor();
        equal(await page.locator(OUTPUT).count(), 0, "output lines before any run");

        const first = await runAndWait(page, 3);
        expectSuccessRun(first, "first run");
        const both = await runAndWait(page, 6);
        equal(both.slice(0, 3), first, "the first run's lines stay");
        equal(both.slice(3), first, "the same program gives the same lines");
        await shoot(page, shots, "playground-run");

        await page.locator('[data-test="pg-clear"]').click();
        await page.waitForFunction((sel) => document.querySelectorAll(sel).length === 0, OUTPUT);
        equal(b.errors, [], "page errors");
      } finally {
        await b.close();
      }
    },
  },
  {
    name: "playground: an empty program gives the syntax error, a run-time error after a print shows the error only",
    async run({ base, shots }) {
      const b = await freshBrowser();
      const { page } = b;
      try {
        await openPlayground(page, base);
        await setProgram(page, "");
        equal(await runAndWait(page, 2), ["[error]", "at 1:1: cannot parse source"], "empty program");

        await setProgram(page, "print(1)\nz = 0\ny = 1 / z");
        equal(
          await runAndWait(page, 4),
          ["[error]", "at 1:1: cannot parse source", "[error]", "Runtime Error: div by zero, DivByZero"],
          "run-time error after a print",
        );
        await shoot(page, shots, "playground-errors");
        equal(b.errors, [], "page errors");
      } finally {
        await b.close();
      }
    },
  },
  {
    name: "playground: the editor colours the formula language with its theme",
    async run({ base, shots }) {
      const b = await freshBrowser();
      const { page } = b;
      try {
        await openPlayground(page, base);
        await waitForColours(page, [
          ["dmg", KEYWORD], ["a", IDENTIFIER], ["=", TEXT], ["Amber", CHARACTER], [".", TEXT], ["transformative", PROP],
        ]);
        // Words are cut where a rule matches a prefix ("dmga", "crit0", "expectation"); other
        // words are characters only when they are a character's identifier.
        await setProgram(page, "dmga crit0 expectation Amber HuTao1 x_1 print(max(1.5, 2)) // note dmg");
        await waitForColours(page, [
          ["dmg", KEYWORD], ["a", IDENTIFIER], ["crit", PROP], ["0", NUMBER], ["expect", PROP], ["ation", IDENTIFIER],
          ["Amber", CHARACTER], ["HuTao1", IDENTIFIER], ["x_1", IDENTIFIER], ["print", GLOBAL], ["(", TEXT], ["max", GLOBAL],
          ["(", TEXT], ["1.5", NUMBER], [",", TEXT], ["2", NUMBER], ["))", TEXT], ["// note dmg", COMMENT],
        ]);
        await shoot(page, shots, "playground-colours");
        equal(b.errors, [], "page errors");
      } finally {
        await b.close();
      }
    },
  },
];
