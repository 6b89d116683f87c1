import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { check, equal, freshBrowser } from "../harness.mjs";
import { answerMessageBox, artifactCount, putStored, shoot, startInEnglish, waitForCount, waitForStored } from "./helpers.mjs";

/** Add the dialog's initial artifact (Archaic Petra flower, 5★, +20, HP 4780). */
export async function addDefaultArtifact(page, answer) {
  await page.locator('[data-test="tool-add"]').click();
  const dialog = page.locator(".el-dialog:visible", { hasText: "Add Artifact" });
  await dialog.waitFor();
  await dialog.locator('[data-test="add-confirm"]').click();
  if (answer) await answerMessageBox(page, "Duplicate artifact detected, continue?", answer);
  await dialog.waitFor({ state: "hidden" });
}

function entry(position, level, mainTag, extra = {}) {
  return { setName: "gladiatorFinale", position, mainTag, normalTags: [{ name: "critical", value: 0.039 }], level, star: 5, ...extra };
}

/** An artifact file whose entries all stand in the flower list, whatever their slot. */
function artifactFile() {
  return {
    version: "1",
    flower: [
      entry("flower", 16, { name: "lifeStatic", value: 4780 }),
      entry("flower", 15, { name: "lifeStatic", value: 4000 }),
      // A crit-rate circlet cannot roll crit rate again: its sub stat is another.
      entry("head", 20, { name: "critical", value: 0.311 }, { omit: true, normalTags: [{ name: "criticalDamage", value: 0.078 }] }),
    ],
  };
}

export const artifactCases = [
  {
    name: "adding an artifact, and the duplicate warning (cancel adds nothing, continue adds)",
    async run({ base, shots }) {
      const b = await freshBrowser();
      const { page } = b;
      try {
        await startInEnglish(page, base, "/artifacts");
        await addDefaultArtifact(page);
        await waitForCount(page, 1);
        const title = await page.locator('[data-test="artifact-title"]').first().innerText();
        check(/\+20$/.test(title), `card title ${JSON.stringify(title)}`);
        await page.getByText("HP+4780").first().waitFor();

        await addDefaultArtifact(page, "Cancel");
        equal(await artifactCount(page), 1, "count after cancelling");
        await addDefaultArtifact(page, "Continue");
        await waitForCount(page, 2);

        // "Random" fills four sub stats; the artifact then differs and adds without a warning.
        await page.locator('[data-test="tool-add"]').click();
        const dialog = page.locator(".el-dialog:visible", { hasText: "Add Artifact" });
        await dialog.locator('[data-test="add-random"]').click();
        await shoot(page, shots, "add-dialog");
        await dialog.locator('[data-test="add-confirm"]').click();
        await dialog.waitFor({ state: "hidden" });
        await waitForCount(page, 3);
        await shoot(page, shots, "artifacts");
        equal(b.errors, [], "page errors");
      } finally {
        await b.close();
      }
    },
  },
  {
    name: "import of an artifact file, of a malformed file (Wrong format), the level filter, and export",
    async run({ base, shots, scratch }) {
      const b = await freshBrowser();
      const { page } = b;
      const good = join(scratch, "artifacts.json");
      const bad = join(scratch, "broken.json");
      writeFileSync(good, JSON.stringify(artifactFile()));
      writeFileSync(bad, "{ this is not json");
      try {
        await startInEnglish(page, base, "/artifacts");

        async function importFile(path) {
          await page.locator('[data-test="tool-import"]').click();
          const dialog = page.locator(".el-dialog:visible", { hasText: "Import artifacts" });
          await dialog.waitFor();
          await dialog.locator('[data-test="import-file"]').setInputFiles(path);
          await dialog.getByText(path.split("/").pop()).waitFor();
          await shoot(page, shots, "import-dialog");
          await dialog.locator('[data-test="import-confirm"]').click();
          await dialog.waitFor({ state: "hidden" });
        }

        await importFile(good);
        await waitForCount(page, 3);

        // Level filter on: the level-16 flower is listed, the level-15 one is not.
        const cards = page.locator('[data-test="artifact-card"]:visible');
        equal(await cards.count(), 1, "flowers with the level filter on");
        await page.locator('[data-test="filter-level"]').click();
        await page.waitForFunction(() => document.querySelectorAll('[data-test="artifact-card"]').length === 2);
        await page.locator('[data-test="filter-level"]').click();
        await page.waitForFunction(() => document.querySelectorAll('[data-test="artifact-card"]').length === 1);

        // The circlet went to its own slot, excluded as the file says.
        await page.locator('[data-test="slot-tab-head"]').click();
        await page.locator(".artifact-card.omitted").waitFor();

        await importFile(bad);
        await page.locator(".el-message--error", { hasText: "Wrong format" }).waitFor();
        equal(await artifactCount(page), 3, "count after the malformed file");

        const [download] = await Promise.all([
          page.waitForEvent("download"),
          page.locator('[data-test="tool-export"] button').first().click(),
        ]);
        // The browser may add the extension of the media type.
        check(/^artifacts_zelo(\.json)?$/.test(download.suggestedFilename()), `export file name ${download.suggestedFilename()}`);
        const exported = JSON.parse(readFileSync(await download.path(), "utf8"));
        equal(Object.keys(exported), ["version", "flower", "sand", "feather", "cup", "head"], "export keys");
        equal(exported.version, "1", "export version");
        equal([exported.flower.length, exported.head.length], [2, 1], "exported slots");
        check(exported.head[0].omit === true && typeof exported.head[0].id === "number", "exported record keeps omit and id");
        check(/^[0-9a-f]{40}$/.test(exported.flower[0].contentHash), "exported record has its content hash");
        equal(b.errors, [], "page errors");
      } finally {
        await b.close();
      }
    },
  },
  {
    name: "lock, unlock all, edit, delete, recommend without a preset, and clear",
    async run({ base, shots, scratch }) {
      const b = await freshBrowser();
      const { page } = b;
      const file = join(scratch, "three.json");
      writeFileSync(file, JSON.stringify(artifactFile()));
      try {
        await startInEnglish(page, base, "/artifacts");
        await page.locator('[data-test="tool-import"]').click();
        const dialog = page.locator(".el-dialog:visible", { hasText: "Import artifacts" });
        await dialog.locator('[data-test="import-file"]').setInputFiles(file);
        await dialog.locator('[data-test="import-confirm"]').click();
        await waitForCount(page, 3);

        await page.locator('[data-test="slot-tab-head"]').click();
        await page.locator(".artifact-card.omitted").waitFor();
        await page.locator('[data-test="tool-unlock-all"]').click();
        await page.locator(".artifact-card.omitted").waitFor({ state: "detached" });
        await page.locator('[data-test="artifact-lock"]:visible').first().click();
        await page.locator(".artifact-card.omitted").waitFor();

        await page.locator('[data-test="artifact-edit"]:visible').first().click();
        const drawer = page.locator(".el-drawer:visible");
        await drawer.locator('[data-test="edit-level"] input').fill("18");
        await drawer.locator('[data-test="edit-level"] input').blur();
        await shoot(page, shots, "edit-drawer");
        await drawer.locator('[data-test="edit-confirm"]').click();
        await drawer.waitFor({ state: "hidden" });
        await page.locator('[data-test="artifact-title"]:visible', { hasText: "+18" }).waitFor();
        equal(await page.locator(".artifact-card.omitted").count(), 1, "editing keeps the lock");

        // Deleting asks first: declined, the artifact stays.
        await page.locator('[data-test="artifact-delete"]:visible').first().click();
        await answerMessageBox(page, "Delete this artifact?", "Cancel");
        await waitForCount(page, 3);
        await page.locator('[data-test="artifact-delete"]:visible').first().click();
        await answerMessageBox(page, "Delete this artifact?", "Delete");
        await waitForCount(page, 2);

        await page.locator('[data-test="tool-recommend"]').click();
        await page.locator(".el-message--error", { hasText: "Add a calculation preset to use this" }).waitFor();

        await page.locator('[data-test="tool-clear"]').click();
        await answerMessageBox(page, "continue to clear? Will also clear artifact sets", "Cancel");
        equal(await artifactCount(page), 2, "count after cancelling the clearing");
        await page.locator('[data-test="tool-clear"]').click();
        await answerMessageBox(page, "continue to clear? Will also clear artifact sets", "Confirm");
        await waitForCount(page, 0);
        // Cleared for good: once stored, a reload finds nothing.
        await waitForStored(page, "zelo_account_artifacts_1", (v) => v && Object.values(v).every((list) => list.length === 0));
        await page.reload();
        await waitForCount(page, 0);
        equal(b.errors, [], "page errors");
      } finally {
        await b.close();
      }
    },
  },
  {
    name: "the recommendation drawer shows the failure text when the engine cannot be loaded",
    async run({ base, shots }) {
      const b = await freshBrowser();
      const { page } = b;
      try {
        await startInEnglish(page, base, "/artifacts");
        await waitForStored(page, "zelo_meta", (v) => v && v.version === 1);
        const item = {
          name: "",
          character: { name: "HuTao", level: 90, ascend: false, constellation: 0, skill1: 9, skill2: 9, skill3: 9, params: "NoConfig" },
          weapon: { name: "StaffOfHoma", level: 90, ascend: false, refine: 1, params: "NoConfig" },
          targetFunction: { name: "HuTaoDefault", params: "NoConfig", use_dsl: false, dsl_source: "" },
          buffs: [],
        };
        await putStored(page, "zelo_account_presets_1", { Hu: { name: "Hu", item, version: 3 } });
        // No engine instance can start: its WebAssembly never arrives.
        await page.route(/\.wasm$/, (route) => route.abort());
        await page.reload();
        await page.getByText("My Repo").waitFor();
        await page.locator('[data-test="tool-recommend"]').click();
        const failure = page.locator('[data-test="recommend-failed"]');
        await failure.waitFor();
        check((await failure.innerText()).startsWith("Recommendation failed: "), "failure text");
        await shoot(page, shots, "recommend-failed");
      } finally {
        await b.close();
      }
    },
  },
];
