// A realistic collection for the browser cases and benchmarks: the data tests'
// seeded generator (every set, slot, rarity and level), bundled on the fly.
import { build } from "esbuild";
import { fileURLToPath } from "node:url";

const GENERATOR = fileURLToPath(new URL("../data/helpers/artifacts.ts", import.meta.url));

let generator = null;

async function load() {
  if (!generator) {
    const out = await build({ entryPoints: [GENERATOR], bundle: true, format: "esm", platform: "node", write: false, logLevel: "error" });
    generator = await import("data:text/javascript;base64," + Buffer.from(out.outputFiles[0].text).toString("base64"));
  }
  return generator;
}

/** An artifact file ("Zelo JSON") of `n` generated artifacts. */
export async function collectionFile(n, seed = 1) {
  const { collection } = await load();
  const file = { version: "1", flower: [], sand: [], feather: [], cup: [], head: [] };
  for (const a of collection(n, seed)) file[a.position].push(a);
  return file;
}
