import { check, equal, freshBrowser } from "../harness.mjs";
import { shoot } from "./helpers.mjs";
import { choose, presetEntry, seeded } from "./presets.mjs";

const overlay = (page) => page.locator(".cancellable-overlay");

export const bestSetCases = [
  {
    name: "best set: Calc without a preset fails and the page stays usable; a MaxATK run fills the table; Cancel changes nothing",
    async run({ base, shots }) {
      const b = await freshBrowser();
      const { page } = b;
      try {
        await seeded(page, base, "/best-set", { presets: [presetEntry("Atk", "MaxATK"), presetEntry("Hu")] });
        await page.locator('[data-test="best-set-calc"]').click();
        // The engine refuses the empty request; the page says what to do and keeps the engine's text as details.
        const refusal = page.locator(".el-message--error", { hasText: "Choose a preset first" });
        await refusal.waitFor({ timeout: 60_000 });
        check((await refusal.innerText()).includes("Details: "), `no details line in ${JSON.stringify(await refusal.innerText())}`);
        await overlay(page).waitFor({ state: "detached" });

        await choose(page, page.locator('[data-test="best-set-preset"]'), "Atk");
        await page.locator('[data-test="best-set-calc"]').click();
        await overlay(page).getByText("Zelo is working it out").waitFor();
        const values = page.locator('[data-test="best-set-value"]');
        await values.first().waitFor({ timeout: 120_000 });
        const rows = await values.count();
        check(rows > 0 && rows <= 100, `rows ${rows}`);
        equal(/\/100\.0% $/.test(await values.first().textContent()), true, "the first row is 100 %");
        const heads = await page.locator(".el-table__header th").allInnerTexts();
        equal(heads.map((h) => h.trim()), ["No.", "Set", "Sands", "Goblet", "Circlet", "Value/percentage"], "columns");
        // An attack-only objective never asks for energy recharge or mastery sands.
        const table = await page.locator('[data-test="best-set-table"]').innerText();
        check(!table.includes("Energy Recharge") && !table.includes("Elemental Mastery"), "useless main stats in the table");
        await shoot(page, shots, "best-set");

        // A longer run (Hu Tao's own objective), cancelled: the overlay goes, the table stays, no message.
        const before = await values.allTextContents();
        await choose(page, page.locator('[data-test="best-set-preset"]'), "Hu");
        await page.locator('[data-test="best-set-calc"]').click();
        await overlay(page).waitFor();
        await shoot(page, shots, "best-set-cancellable-overlay");
        await overlay(page).getByRole("button", { name: "Cancel" }).click();
        await overlay(page).waitFor({ state: "detached" });
        equal(await values.allTextContents(), before, "table after cancelling");
        await page.waitForTimeout(500);
        equal(await page.locator(".el-message--error:visible").count(), 0, "no error after cancelling");
        // Still usable: the attack run again.
        await choose(page, page.locator('[data-test="best-set-preset"]'), "Atk");
        await page.locator('[data-test="best-set-calc"]').click();
        await overlay(page).waitFor({ state: "detached", timeout: 120_000 });
        check((await values.count()) > 0, "rows after the second run");
        equal(b.errors, [], "page errors");
      } finally {
        await b.close();
      }
    },
  },
];
