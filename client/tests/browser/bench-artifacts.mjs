// Benchmark of the artifacts page with a realistic collection: import time and
// longest main-thread task for 1,500 and 3,000 artifacts, and the slot switch
// with about 600 artifacts in a slot. Prints figures; asserts nothing.
//   node bench-artifacts.mjs <zelo binary> <repository root>
//   ZELO_BROWSER_DIST=<built interface folder> node bench-artifacts.mjs
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { collectionFile } from "./collection.mjs";
import { freshBrowser, startHost, startStatic } from "./harness.mjs";
import { artifactCount, startInEnglish } from "./cases/helpers.mjs";
import { collectLongTasks, recordLongTasks, timedImport, timedSlotSwitch } from "./cases/responsiveness.mjs";

const [binary] = process.argv.slice(2);
if (!process.env.ZELO_BROWSER_DIST && !binary) {
  console.error("usage: node bench-artifacts.mjs <zelo binary> <repository root> (or ZELO_BROWSER_DIST=<dist>)");
  process.exit(2);
}
const host = process.env.ZELO_BROWSER_DIST ? startStatic(process.env.ZELO_BROWSER_DIST) : startHost(binary);
const scratch = mkdtempSync(join(tmpdir(), "zelo-bench-"));
const fmt = (ms) => `${ms.toFixed(0)} ms`;
const summary = ({ tasks, frames }) =>
  `longest task ${fmt(Math.max(0, ...tasks))}, ${tasks.length} tasks over 50 ms, ${frames} frames drawn`;

try {
  const base = await host.address;
  for (const n of [1500, 3000]) {
    const path = join(scratch, `collection-${n}.json`);
    const file = await collectionFile(n, 21);
    writeFileSync(path, JSON.stringify(file));
    const b = await freshBrowser();
    try {
      const { page } = b;
      await startInEnglish(page, base, "/artifacts");
      await recordLongTasks(page);
      const ms = await timedImport(page, path, n);
      console.log(`import of ${n} artifacts: count shown after ${fmt(ms)}; ${summary(await collectLongTasks(page))}`);

      if (n === 3000) {
        // Every level shown: the whole slot is the list.
        await page.locator('[data-test="filter-level"]').click();
        const slots = Object.entries(file).filter(([k]) => k !== "version");
        for (const [slot, list] of [...slots.slice(1), slots[0]]) {
          await recordLongTasks(page);
          const switched = await timedSlotSwitch(page, slot);
          console.log(`slot switch to ${slot} (${list.length} artifacts): ${fmt(switched)}; ${summary(await collectLongTasks(page))}`);
        }
        console.log(`count shown at the end: ${await artifactCount(page)}`);
      }
    } finally {
      await b.close();
    }
  }
} finally {
  host.stop();
  rmSync(scratch, { recursive: true, force: true });
}
