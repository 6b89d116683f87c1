// Browser tests of the interface, served by the host: node run.mjs <zelo binary> <repository root>
// ZELO_BROWSER_DIST=<built interface folder> serves that folder instead of the host (page work).
import { existsSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { CHROMIUM, runCases, screenshotDir, startHost, startStatic } from "./harness.mjs";
import { accountCases } from "./cases/accounts.mjs";
import { artifactCases } from "./cases/artifacts.mjs";
import { goodFormatCases } from "./cases/goodFormat.mjs";
import { planCases } from "./cases/plan.mjs";
import { planSearchCases } from "./cases/planSearchControls.mjs";
import { playgroundCases } from "./cases/playground.mjs";
import { scannerCases } from "./cases/scanner.mjs";
import { shellCases } from "./cases/shell.mjs";
import { teamCases } from "./cases/team.mjs";
import { potentialCases } from "./cases/potential.mjs";
import { bestSetCases } from "./cases/bestset.mjs";
import { presetCases } from "./cases/presets.mjs";
import { kumiCases } from "./cases/kumi.mjs";
import { storeCases } from "./cases/store.mjs";
import { workerCases } from "./cases/workers.mjs";
import { namesCases } from "./cases/names.mjs";
import { controlsCases } from "./cases/controls.mjs";
import { trustCases } from "./cases/trust.mjs";
import { compareCases } from "./cases/compare.mjs";
import { languageCases } from "./cases/languages.mjs";

const [binary, root] = process.argv.slice(2);
if (!binary || !root) {
  console.error("usage: node run.mjs <zelo binary> <repository root>");
  process.exit(2);
}
if (!existsSync(CHROMIUM)) {
  console.error(`${CHROMIUM} is missing`);
  process.exit(2);
}

const host = process.env.ZELO_BROWSER_DIST ? startStatic(process.env.ZELO_BROWSER_DIST) : startHost(binary);
const scratch = mkdtempSync(join(tmpdir(), "zelo-browser-files-"));
let failed = 1;
try {
  const base = await host.address;
  console.log(`host: ${base}`);
  const only = process.env.ZELO_BROWSER_ONLY;
  const cases = [...shellCases, ...accountCases, ...artifactCases, ...goodFormatCases, ...scannerCases, ...playgroundCases, ...planCases, ...planSearchCases, ...teamCases, ...potentialCases, ...bestSetCases, ...presetCases, ...kumiCases, ...storeCases, ...namesCases, ...controlsCases, ...trustCases, ...compareCases, ...languageCases, ...workerCases].filter((c) => !only || c.name.includes(only));
  failed = await runCases(cases, { base, shots: screenshotDir(root), scratch });
} finally {
  host.stop();
  rmSync(scratch, { recursive: true, force: true });
}
process.exit(failed === 0 ? 0 : 1);
