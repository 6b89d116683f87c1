// Benchmark of the artifacts page with a realistic collection: import time and
// longest main-thread task for 1,500 and 3,000 artifacts, and the slot switch
// with about 600 artifacts in a slot. Prints figures; asserts nothing.
//   node bench-artifacts.mjs <zelo binary> <repository root>
//   ZELO_BROWSER_DIST=<built interface folder> node bench-artifacts.mjs
// Every import is traced for its tasks' time on the processor, which a busy
// machine does not stretch as it stretches their length.
// ZELO_BENCH_TRACE=<folder> also prints what each long task of the imports is
// made of, and writes the imports' traces there (trace-<n>.json, which the
// browser's Performance panel opens).
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { collectionFile } from "./collection.mjs";
import { freshBrowser, startHost, startStatic } from "./harness.mjs";
import { artifactCount, startInEnglish } from "./cases/helpers.mjs";
import {
  collectLongTasks,
  IMPORT_MARK,
  recordLongTasks,
  SLOT_SWITCH_MARK,
  timedImport,
  timedSlotSwitch,
  waitForSavedCount,
} from "./cases/responsiveness.mjs";
import { describeLongTasks, longestTaskCpu, longTasks, startTrace } from "./taskTrace.mjs";

const [binary] = process.argv.slice(2);
if (!process.env.ZELO_BROWSER_DIST && !binary) {
  console.error("usage: node bench-artifacts.mjs <zelo binary> <repository root> (or ZELO_BROWSER_DIST=<dist>)");
  process.exit(2);
}
const host = process.env.ZELO_BROWSER_DIST ? startStatic(process.env.ZELO_BROWSER_DIST) : startHost(binary);
const scratch = mkdtempSync(join(tmpdir(), "zelo-bench-"));
const traceDir = process.env.ZELO_BENCH_TRACE;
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
      // Started before the import: starting the sampler is itself a long task.
      // Without a folder, the trace has only the tasks: their time on the processor.
      const trace = await startTrace(page, { samples: Boolean(traceDir) });
      const ms = await timedImport(page, path, n);
      const saved = Date.now();
      // The save is part of the import's work: long tasks are counted until it has landed.
      await waitForSavedCount(page, "zelo_account_artifacts_1", n);
      const savedAfter = Date.now() - saved;
      const tasks = await collectLongTasks(page);
      const events = await trace.stop();
      console.log(
        `import of ${n} artifacts: count shown after ${fmt(ms)}, saved ${fmt(savedAfter)} later (within 250 ms); ${summary(tasks)}; ` +
          `longest task's time on the processor ${fmt(longestTaskCpu(events, IMPORT_MARK))}`,
      );
      if (traceDir) {
        writeFileSync(join(traceDir, `trace-${n}.json`), JSON.stringify({ traceEvents: events }));
        console.log(describeLongTasks(longTasks(events, { after: IMPORT_MARK })));
      }

      if (n === 3000) {
        // Every level shown: the whole slot is the list.
        await page.locator('[data-test="filter-level"]').click();
        const slots = Object.entries(file).filter(([k]) => k !== "version");
        for (const [slot, list] of [...slots.slice(1), slots[0]]) {
          const trace = await startTrace(page, { samples: false });
          await recordLongTasks(page);
          const switched = await timedSlotSwitch(page, slot);
          const tasks = await collectLongTasks(page);
          const cpu = longestTaskCpu(await trace.stop(), SLOT_SWITCH_MARK);
          console.log(`slot switch to ${slot} (${list.length} artifacts): ${fmt(switched)}; ${summary(tasks)}; longest task's time on the processor ${fmt(cpu)}`);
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
