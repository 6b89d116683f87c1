// The built module under node: its bytes are handed over, as node cannot
// fetch a file path. Each call starts a new instance.
import { readFileSync, existsSync } from "node:fs";
import { fileURLToPath } from "node:url";
import createZeloEngine, { type ZeloWasmModule } from "../../engine/generated/zelo_engine.js";
import { loadEngine } from "../../engine/index";
import type { ZeloEngine } from "../../data/engine/api";
import type { EngineHooks } from "../../data/engine/loader";

export const generatedDir = fileURLToPath(new URL("../../engine/generated/", import.meta.url));

function wasmBinary(): Uint8Array {
  const path = `${generatedDir}zelo_engine.wasm`;
  if (!existsSync(path)) throw new Error(`${path} is missing: run npm run build:engine`);
  return readFileSync(path);
}

/** The eight namespaces over a new instance, as the page and the workers get them. */
export function nodeEngine(hooks: EngineHooks = {}): Promise<ZeloEngine> {
  return loadEngine({ wasmBinary: wasmBinary(), ...hooks });
}

/** A new bare instance, for calls that a JS value cannot express (repeated keys). */
export function nodeInstance(): Promise<ZeloWasmModule> {
  return createZeloEngine({ wasmBinary: wasmBinary() });
}

/** Loading and the long operations take a while on a shared machine. */
export const SLOW = 120_000;
