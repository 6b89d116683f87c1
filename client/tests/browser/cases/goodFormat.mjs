import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { check, equal, freshBrowser } from "../harness.mjs";
import { artifactCount, shoot, startInEnglish, waitForCount } from "./helpers.mjs";

// The hand-written scan of the engine's and the interface's tests: 58 artifacts, 54 the program can hold.
const SCAN = fileURLToPath(new URL("../../../../tests/fixtures/good_scan.json", import.meta.url));

async function importFile(page, path) {
  await page.locator('[data-test="tool-import"]').click();
  const dialog = page.locator(".el-dialog:visible", { hasText: "Import artifacts" });
  await dialog.waitFor();
  await dialog.locator('[data-test="import-file"]').setInputFiles(path);
  await dialog.getByText(path.split("/").pop()).waitFor();
  await dialog.locator('[data-test="import-confirm"]').click();
  await dialog.waitFor({ state: "hidden" });
}

export const goodFormatCases = [
  {
    name: "import of a scan in the scanners' format: the count and what was left out; a refused file; export (GOOD)",
    async run({ base, shots, scratch }) {
      const b = await freshBrowser();
      const { page } = b;
      const bad = join(scratch, "fraction.json");
      const scan = JSON.parse(readFileSync(SCAN, "utf8"));
      const broken = structuredClone(scan);
      broken.artifacts[5].substats[1] = { key: "critRate_", value: 0.062 };
      writeFileSync(bad, JSON.stringify(broken));
      try {
        await startInEnglish(page, base, "/artifacts");
        await importFile(page, SCAN);
        await waitForCount(page, 54);
        await page.locator(".el-message--success", { hasText: "54 added, 0 upgraded, 0 unchanged" }).waitFor();
        await page
          .locator(".el-message--warning", { hasText: "2 artifacts of unknown sets were not imported (NotYetReleasedSet)" })
          .waitFor();
        await shoot(page, shots, "good-import");

        // A percentage written as a fraction refuses the whole file, naming the entry.
        await importFile(page, bad);
        await page
          .locator(".el-message--error", { hasText: "Wrong format: artifacts[5]: substats[1].value 0.062 is a fraction" })
          .waitFor();
        equal(await artifactCount(page), 54, "count after the refused file");

        await page.locator('[data-test="tool-export"] .el-dropdown__caret-button').click();
        const [download] = await Promise.all([
          page.waitForEvent("download"),
          page.locator('[data-test="tool-export-good"]').click(),
        ]);
        check(/^artifacts_good(\.json)?$/.test(download.suggestedFilename()), `export file name ${download.suggestedFilename()}`);
        const exported = JSON.parse(readFileSync(await download.path(), "utf8"));
        equal([exported.format, exported.version, exported.source], ["GOOD", 2, "Zelo"], "export header");
        equal(exported.artifacts.length, 54, "exported artifacts");
        const hutao = exported.artifacts.filter((a) => a.location === "HuTao");
        equal(hutao.map((a) => a.slotKey).sort(), ["circlet", "flower", "goblet", "plume", "sands"], "HuTao's pieces");
        const flower = hutao.find((a) => a.slotKey === "flower");
        equal(flower.substats, scan.artifacts[0].substats, "HuTao's flower's sub stats");
        equal(b.errors, [], "page errors");
      } finally {
        await b.close();
      }
    },
  },
];
