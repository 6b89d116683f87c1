// Browser tests of the web build: node runWeb.mjs <repository root>
// (client/dist-web written by `npm run build:web`; each case serves its own copy).
import { existsSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { CHROMIUM, runCases, screenshotDir } from "./harness.mjs";
import { webBuildCases } from "./cases/webBuild.mjs";

const [root] = process.argv.slice(2);
if (!root) {
  console.error("usage: node runWeb.mjs <repository root>");
  process.exit(2);
}
const dist = join(root, "client", "dist-web");
for (const needed of [CHROMIUM, join(dist, "index.html"), join(dist, "sw.js")]) {
  if (!existsSync(needed)) {
    console.error(`${needed} is missing`);
    process.exit(2);
  }
}
const scratch = mkdtempSync(join(tmpdir(), "zelo-web-build-"));
let failed = 1;
try {
  const only = process.env.ZELO_BROWSER_ONLY;
  failed = await runCases(webBuildCases.filter((c) => !only || c.name.includes(only)), { dist, shots: screenshotDir(root), scratch });
} finally {
  rmSync(scratch, { recursive: true, force: true });
}
process.exit(failed === 0 ? 0 : 1);
