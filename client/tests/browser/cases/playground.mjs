import { check, equal, freshBrowser } from "../harness.mjs";
import { addDefaultArtifact } from "./artifacts.mjs";
import { gotoInApp, open, shoot, startInEnglish, waitForCount } from "./helpers.mjs";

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


/** Clear the output, run, and read the printed numbers. */
async function printed(page, count) {
  await page.locator('[data-test="pg-clear"]').click();
  await page.waitForFunction((sel) => document.querySelectorAll(sel).length === 0, OUTPUT);
  const lines = await runAndWait(page, count + 2);
  equal([lines[0], lines.at(-1)], ["[success]", ""], `run lines ${JSON.stringify(lines)}`);
  return lines.slice(1, -1).map((l) => {
    const m = /^ZELO: (-?\d+(?:\.\d+)?)$/.exec(l);
    check(m, `printed line ${JSON.stringify(l)}`);
    return Number(m[1]);
  });
}

async function openDialog(page, opener, title) {
  await opener.click();
  const dialog = page.locator(".el-dialog:visible", { hasText: title });
  await dialog.waitFor();
  equal((await dialog.locator(".el-dialog__title").innerText()).trim(), title, "dialog title");
  return dialog;
}

const near = (a, b) => Math.abs(a - b) < 1e-6 * Math.max(1, Math.abs(b));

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
    name: "playground: switched-off buffs and excluded artifacts are not sent; the character chosen is the one run",
    async run({ base, shots }) {
      const b = await freshBrowser();
      const { page } = b;
      try {
        await startInEnglish(page, base, "/artifacts");
        await addDefaultArtifact(page);
        await waitForCount(page, 1);
        await gotoInApp(page, "/playground");
        await page.locator(".monaco-editor .view-lines", { hasText: "print(result)" }).waitFor();
        await setProgram(page, "prop a = Amber.atk\nprop h = Amber.hp\nprint(a, h)");
        const [atk, hp] = await printed(page, 2);

        // A flat ATK buff: counted while on, not once switched off.
        const buffs = await openDialog(page, page.locator('[data-test="pg-add-buff"]'), "Select BUFF");
        equal(await buffs.evaluate((d) => d.style.width || getComputedStyle(d).getPropertyValue("--el-dialog-width")), "60%", "buff dialog width");
        await buffs.locator("#tab-Common").click();
        await buffs.locator('[data-test="buff-entry"][data-buff="ATKFixed"]').click();
        await buffs.waitFor({ state: "hidden" });
        const item = page.locator('[data-test="buff-item"][data-buff="ATKFixed"]');
        await item.locator('[data-param="value"] input').fill("100");
        check(near((await printed(page, 2))[0], atk + 100), "a switched-on buff of ATK 100 adds 100");
        await item.locator('[data-test="buff-lock"]').click();
        check(near((await printed(page, 2))[0], atk), "a switched-off buff is not sent");

        // The flower (HP 4780): counted while usable, not once excluded; it stays in its slot.
        const slot = page.locator('[data-test="slot-box"][data-slot="flower"]');
        const artifacts = await openDialog(page, slot, "Select Artifact");
        await shoot(page, shots, "playground-artifact-dialog");
        await artifacts.locator('[data-test="picker-item"]').first().click();
        await artifacts.waitFor({ state: "hidden" });
        check((await printed(page, 2))[1] >= hp + 4780 - 1e-6, "the flower's HP is counted");
        await slot.locator('[data-test="artifact-lock"]').click();
        await slot.locator(".artifact-card.omitted").waitFor();
        check(near((await printed(page, 2))[1], hp), "an excluded artifact is not sent");
        await shoot(page, shots, "playground-setup");
        // Neither button asks for another artifact; delete empties the slot.
        await slot.locator('[data-test="artifact-delete"]').click();
        await slot.locator('[data-test="add-button"]').waitFor();
        equal(await page.locator(".el-dialog:visible").count(), 0, "dialogs open after the slot's buttons");

        // Another character: a weapon of its type replaces the bow, and the program's Amber is not there.
        await page.locator('[data-test="character-picker"]').click();
        await page.locator('.el-cascader-node [data-element="Pyro"]').click();
        await page.locator('.el-cascader-node [data-character="HuTao"]').click();
        await page.waitForFunction(() => document.querySelector('[data-test="pg-weapon"]')?.dataset.weapon !== "PolarStar");
        await page.locator('[data-test="pg-clear"]').click();
        equal(
          await runAndWait(page, 2),
          ["[error]", "Runtime Error: character context `Amber` not found, CharacterContextNotFound"],
          "Amber's program run for Hu Tao",
        );
        equal(b.errors, [], "page errors");
      } finally {
        await b.close();
      }
    },
  },
  {
    name: "playground: columns side by side from the medium width up, stacked below it",
    async run({ base, shots }) {
      for (const [width, stacked] of [[1280, false], [700, true]]) {
        const b = await freshBrowser({ width, height: 860 });
        try {
          await openPlayground(b.page, base);
          const [left, right] = await b.page.evaluate(() =>
            [".setup-column", ".editor-column"].map((sel) => {
              const r = document.querySelector(sel).getBoundingClientRect();
              return { x: r.x, y: r.y, width: r.width };
            }),
          );
          if (stacked) {
            check(right.y >= left.y + 100 && Math.abs(left.width - right.width) < 1, `stacked at ${width}: ${JSON.stringify([left, right])}`);
            await shoot(b.page, shots, "playground-narrow");
          } else {
            check(Math.abs(left.y - right.y) < 1 && Math.abs(right.width - 3 * left.width) < 2, `side by side at ${width}: ${JSON.stringify([left, right])}`);
          }
          equal(b.errors, [], "page errors");
        } finally {
          await b.close();
        }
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
