import { writeFileSync } from "node:fs";
import { join } from "node:path";
import { collectionFile } from "../collection.mjs";
import { check, equal, freshBrowser } from "../harness.mjs";
import { addDefaultArtifact } from "./artifacts.mjs";
import { answerMessageBox, artifactCount, open, waitForCount, waitForStored } from "./helpers.mjs";
import { collectLongTasks, IMPORT_MARK, timedImport, waitForSavedCount } from "./responsiveness.mjs";
import { longestTaskCpu, startTrace } from "../taskTrace.mjs";
import { startInEnglish } from "./helpers.mjs";

/**
 * The longest task of the import, as the page's PerformanceObserver measures
 * it, stays under this on any machine load: far below the single multi-second
 * task of an import that blocks. A task's length grows while the machine's
 * processors are busy elsewhere (five times on a machine loaded five times
 * over), so the 100 ms goal is checked on its time on the processor, taken
 * from a trace of the page, which that does not stretch.
 */
const LONGEST_TASK_MS = 1000;
const LONGEST_TASK_CPU_MS = 100;

export const storeCases = [
  {
    name: "a 1,500-artifact import keeps the page responsive (sliced work, frames drawn throughout)",
    async run({ base, scratch }) {
      const b = await freshBrowser();
      const { page } = b;
      const path = join(scratch, "collection-1500.json");
      writeFileSync(path, JSON.stringify(await collectionFile(1500, 21)));
      try {
        await startInEnglish(page, base, "/artifacts");
        const trace = await startTrace(page, { samples: false });
        await timedImport(page, path, 1500);
        // Its save is part of the import's work.
        await waitForSavedCount(page, "zelo_account_artifacts_1", 1500);
        const { tasks, frames } = await collectLongTasks(page);
        const cpu = longestTaskCpu(await trace.stop(), IMPORT_MARK);
        const longest = Math.max(0, ...tasks);
        console.log(`1,500-artifact import: longest task ${longest.toFixed(0)} ms (${cpu.toFixed(0)} ms on the processor), ${frames} frames drawn`);
        check(longest < LONGEST_TASK_MS, `longest task ${longest.toFixed(0)} ms (long tasks: ${tasks.map((t) => t.toFixed(0)).join(", ")})`);
        check(cpu > 0 && cpu < LONGEST_TASK_CPU_MS, `longest task ${cpu.toFixed(0)} ms on the processor`);
        check(frames > 2, `only ${frames} frames drawn during the import`);
        // One page of cards is drawn, not the whole slot.
        const cards = await page.locator('[data-test="artifact-card"]').count();
        check(cards > 0 && cards <= 40, `${cards} cards drawn`);
        await waitForStored(page, "zelo_account_artifacts_1", (v) => v && Object.values(v).flat().length === 1500);
        equal(b.errors, [], "page errors");
      } finally {
        await b.close();
      }
    },
  },
  {
    name: "two tabs on one store: artifacts added in each are kept in both",
    async run({ base }) {
      const b = await freshBrowser();
      const first = b.page;
      try {
        await startInEnglish(first, base, "/artifacts");
        const second = await b.context.newPage();
        second.on("pageerror", (e) => b.errors.push(e.message));
        await open(second, base, "/artifacts");
        await second.getByText("My Repo").first().waitFor();

        await addDefaultArtifact(first);
        await waitForCount(first, 1);
        // The second tab hears of the write and takes the artifact in.
        await waitForCount(second, 1);
        await addDefaultArtifact(second, "Continue");
        await waitForCount(second, 2);
        await waitForCount(first, 2);
        await waitForStored(first, "zelo_account_artifacts_1", (v) => v && v.flower.length === 2);

        // Removing in one tab removes in the other too, and no later save brings it back.
        await first.locator('[data-test="artifact-delete"]').first().click();
        await answerMessageBox(first, "Delete this artifact?", "Delete");
        await waitForCount(first, 1);
        await waitForCount(second, 1);
        await second.locator('[data-test="artifact-lock"]').first().click();
        await waitForStored(first, "zelo_account_artifacts_1", (v) => v && v.flower.length === 1 && v.flower[0].omit === true);
        equal([await artifactCount(first), await artifactCount(second)], [1, 1], "counts in the two tabs");
        equal(b.errors, [], "page errors");
      } finally {
        await b.close();
      }
    },
  },
];
