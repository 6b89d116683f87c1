import { check, equal, freshBrowser } from "../harness.mjs";
import { addDefaultArtifact } from "./artifacts.mjs";
import { answerMessageBox, gotoInApp, shoot, startInEnglish, waitForCount, waitForStored } from "./helpers.mjs";

async function goAndWait(page, path) {
  await gotoInApp(page, path);
  await page.waitForURL(new RegExp(`${path}$`));
}

export const accountCases = [
  {
    name: "accounts: add, rename, switch on a click of the row or its name (each with its own artifacts), delete after a question",
    async run({ base, shots }) {
      const b = await freshBrowser();
      const { page } = b;
      try {
        await startInEnglish(page, base, "/artifacts");
        await addDefaultArtifact(page);
        await waitForCount(page, 1);

        await goAndWait(page, "/account");
        await page.locator('[data-test="add-account"]').click();
        const row2 = page.locator('[data-test="account-row-2"]');
        await row2.getByText("New Account").waitFor();
        check(!(await page.locator('[data-test="account-row-1"] [data-test="account-delete"]').count()), "the current account offers a delete button");

        await row2.locator('[data-test="account-rename"]').click();
        const input = row2.locator("input");
        await input.fill("Second");
        await input.blur();
        await row2.getByText("Second").waitFor();

        // A click anywhere on the row, its name included, switches; the pencil renames.
        await row2.locator('[data-test="account-name"]').click();
        await page.getByText("Account / Second").waitFor();
        await page.locator('[data-test="account-row-2"].current').waitFor();
        await shoot(page, shots, "account");

        await goAndWait(page, "/artifacts");
        await waitForCount(page, 0);

        await goAndWait(page, "/account");
        await page.locator('[data-test="account-row-1"] .account-id').click();
        await page.getByText("Account / default").waitFor();
        await goAndWait(page, "/artifacts");
        await waitForCount(page, 1);

        await goAndWait(page, "/account");
        // The question can be declined: nothing is removed.
        await row2.locator('[data-test="account-delete"]').click();
        await answerMessageBox(page, 'Delete account "Second" and all its data?', "Cancel");
        equal(await page.locator('[class*="account-row"]').count(), 2, "rows after declining");
        await row2.locator('[data-test="account-delete"]').click();
        await answerMessageBox(page, 'Delete account "Second" and all its data?', "Delete");
        await row2.waitFor({ state: "detached" });
        equal(await page.locator('[class*="account-row"]').count(), 1, "rows left");

        // The account list survives a reload, once stored.
        await waitForStored(page, "zelo_accounts", (v) => v && v.allAccounts.length === 1);
        await page.reload();
        await page.locator('[data-test="account-row-1"]').waitFor();
        equal(await page.locator('[data-test="account-row-2"]').count(), 0, "deleted account after reload");
      } finally {
        await b.close();
      }
    },
  },
];
