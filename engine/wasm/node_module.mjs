// Loads the engine module under node: the script as an ES module, and the
// .wasm bytes handed over directly (node's fetch cannot read a file path).
// The module is looked up in ZELO_WASM_DIR, else in the build tree.
import { readFile } from 'node:fs/promises';
import { join, dirname } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));

export const defaultModuleDir = process.env.ZELO_WASM_DIR || join(here, '..', '..', 'build-wasm', 'bin');

/** One engine instance: `callOperation(name, argsJson)` returns the result's JSON text or throws. */
export async function loadNodeModule(dir = defaultModuleDir) {
  const script = join(dir, 'zelo_engine.js');
  let wasmBinary;
  try {
    wasmBinary = await readFile(join(dir, 'zelo_engine.wasm'));
  } catch {
    throw new Error(`no engine module in ${dir}: build it with npm run build:engine in client/`);
  }
  const { default: create } = await import(pathToFileURL(script).href);
  return create({ wasmBinary });
}
