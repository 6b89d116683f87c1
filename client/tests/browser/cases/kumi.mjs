import { check, equal, freshBrowser } from "../harness.mjs";
import { answerMessageBox, shoot, waitForStored } from "./helpers.mjs";
import { seeded, storedCollection } from "./presets.mjs";

/** Answer a prompt box: check its title and text, type the answer and confirm. */
async function answerPrompt(page, title, text, answer) {
  const box = page.locator(".el-message-box:visible");
  await box.waitFor();
  equal(await box.locator(".el-message-box__title").innerText(), title, "prompt title");
  check((await box.innerText()).includes(text), `prompt text ${await box.innerText()}`);
  await box.locator("input").fill(answer);
  await box.getByRole("button", { name: "Confirm", exact: true }).click();
  await box.waitFor({ state: "hidden" });
}

async function confirmBox(page, title, text) {
  const box = page.locator(".el-message-box:visible");
  await box.waitFor();
  equal(await box.locator(".el-message-box__title").innerText(), title, "confirmation title");
  check((await box.innerText()).includes(text), `confirmation text ${await box.innerText()}`);
  await box.getByRole("button", { name: "Confirm", exact: true }).click();
  await box.waitFor({ state: "hidden" });
}

export const kumiCases = [
  {
    name: "artifact groups: folders, groups, slot boxes from the picker, search, rename, clear and delete",
    async run({ base, shots }) {
      const b = await freshBrowser();
      const { page } = b;
      try {
        await seeded(page, base, "/artifacts-kumi", { artifacts: storedCollection(2) });
        const folders = page.locator('[data-test="kumi-folder"]');
        await folders.nth(1).waitFor();
        // The two fixed folders are named in the current language.
        equal(await folders.allInnerTexts(), ["Default Folder", "Imported From the Game"], "fixed folders");
        equal(await page.locator('[data-test="kumi-delete-folder"]').count(), 0, "folder 0 offers no deletion");

        // An empty answer does nothing.
        await page.locator('[data-test="kumi-new-folder"]').click();
        await answerPrompt(page, "New Folder", "Please enter new folder name", "");
        equal(await folders.count(), 2, "folders after an empty name");
        await page.locator('[data-test="kumi-new-folder"]').click();
        await answerPrompt(page, "New Folder", "Please enter new folder name", "Mine");
        await folders.nth(2).click();
        await page.locator('[data-test="kumi-rename-folder"]').click();
        await answerPrompt(page, "Rename Folder", "Please enter new folder name", "Ours");
        await folders.filter({ hasText: "Ours" }).waitFor();

        for (const title of ["Hu Tao melt", "Raiden"]) {
          await page.locator('[data-test="kumi-new-group"]').click();
          await answerPrompt(page, "New Artifact Group", "Please enter new group name", title);
        }
        const groups = page.locator('[data-test="kumi-group"]');
        await groups.nth(1).waitFor();
        const hu = groups.first();
        equal(await hu.locator('[data-test="kumi-group-title"]').innerText(), "Hu Tao melt", "first group");

        // Fill the goblet box from the picker; its delete button empties the box again.
        await hu.locator('[data-test="kumi-box-add-cup"]').click();
        const picker = page.locator('[data-test="artifact-picker"]:visible');
        await picker.waitFor();
        equal(await picker.locator('[data-test="picker-item"]').count(), 2, "goblets offered");
        await picker.locator('[data-test="picker-item"]').first().click();
        await picker.waitFor({ state: "hidden" });
        await hu.locator('[data-test="kumi-box-filled"]').waitFor();
        equal(await hu.locator('[data-test^="kumi-box-add-"]').count(), 4, "add buttons beside the goblet");
        await shoot(page, shots, "kumi");
        await waitForStored(page, "zelo_account_kumi_1", (v) => v.some((k) => k.title === "Hu Tao melt" && k.artifactIds[3] !== null));
        await hu.locator('[data-test="artifact-delete"]').click();
        await hu.locator('[data-test="kumi-box-add-cup"]').waitFor();

        await hu.locator('[data-test="kumi-group-rename"]').click();
        await answerPrompt(page, "Rename Artifact Group", "Please enter new group name", "Hu Tao vaporize");
        await hu.locator('[data-test="kumi-group-title"]', { hasText: "Hu Tao vaporize" }).waitFor();

        const search = page.locator('input[data-test="kumi-search"], [data-test="kumi-search"] input');
        await search.fill("raiden");
        await page.waitForFunction(() => document.querySelectorAll('[data-test="kumi-group"]').length === 1);
        await search.fill("zzzzqqq");
        await page.locator('[data-test="kumi-empty"]').waitFor();
        await search.fill("");
        await page.waitForFunction(() => document.querySelectorAll('[data-test="kumi-group"]').length === 2);

        await groups.nth(1).locator('[data-test="kumi-group-delete"]').click();
        await answerMessageBox(page, "Delete", "Delete");
        await page.waitForFunction(() => document.querySelectorAll('[data-test="kumi-group"]').length === 1);
        await page.locator('[data-test="kumi-clear"]').click();
        await confirmBox(page, "Clear Folder", "Sure to clear?");
        await page.locator('[data-test="kumi-empty"]').waitFor();

        await page.locator('[data-test="kumi-delete-folder"]').click();
        await confirmBox(page, "Delete Folder", "Sure to delete?");
        await page.waitForFunction(() => document.querySelectorAll('[data-test="kumi-folder"]').length === 2);
        equal(await page.locator('[data-test="kumi-folder"].current').innerText(), "Default Folder", "folder 0 is current again");
        await waitForStored(page, "zelo_account_kumi_1", (v) => v.length === 2);
        equal(b.errors, [], "page errors");
      } finally {
        await b.close();
      }
    },
  },
  {
    name: "artifact groups on a narrow screen: the menu makes folders, switches to them and offers Delete with the title",
    async run({ base, shots }) {
      const b = await freshBrowser();
      const { page } = b;
      try {
        await seeded(page, base, "/artifacts-kumi", {});
        // Narrowed once English is stored: the side menu (and its "My Repo") then hides in the drawer.
        await page.setViewportSize({ width: 500, height: 860 });
        const menu = async () => {
          await page.locator('[data-test="kumi-menu"]').click();
          const list = page.locator(".el-dropdown-menu:visible");
          await list.waitFor();
          return list;
        };
        let list = await menu();
        equal((await list.innerText()).includes("Delete"), false, "folder 0 offers no deletion");
        await list.getByText("New Folder").click();
        await answerPrompt(page, "New Folder", "Please enter new folder name", "Narrow");
        list = await menu();
        await list.getByText("Narrow").click();
        await page.locator(".dir-title", { hasText: "Narrow" }).waitFor();
        list = await menu();
        await list.getByText('Delete "Narrow"').waitFor();
        await shoot(page, shots, "kumi-narrow-menu");
        await list.getByText('Delete "Narrow"').click();
        await confirmBox(page, "Delete Folder", "Sure to delete?");
        await page.locator(".dir-title", { hasText: "Default Folder" }).waitFor();
        equal(b.errors, [], "page errors");
      } finally {
        await b.close();
      }
    },
  },
];
