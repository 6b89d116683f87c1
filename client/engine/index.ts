// The engine module for the page and the compute workers: each loadEngine()
// call starts one WebAssembly instance of its own and resolves to the eight
// namespaces once it is ready.
/// <reference path="./module.d.ts" />
import createZeloEngine from "./generated/zelo_engine.js";
import type { EngineProgress, ZeloEngine } from "../data/engine/api";
import { wrapInstance } from "./wrap";

export interface LoadEngineOptions {
  /**
   * The .wasm bytes, where fetching the file next to the script does not work
   * (node). In a page or a worker the module fetches it itself.
   */
  wasmBinary?: ArrayBuffer | Uint8Array;
  /** Called with the progress of this instance's long operations (a worker posts it on). */
  onProgress?: (progress: EngineProgress) => void;
  /** Where the shares of one search meet (see ZeloWasmOptions.exchangeThreshold). */
  exchangeThreshold?: (mine: number) => number;
  /** Asked at the engine's cancel checks: true ends the call in progress (see ZeloWasmOptions.cancelRequested). */
  cancelRequested?: () => boolean;
  /** The least time between two progress reports (see ZeloWasmOptions.progressIntervalMs). */
  progressIntervalMs?: number;
}

export async function loadEngine(options: LoadEngineOptions = {}): Promise<ZeloEngine> {
  const instance = await createZeloEngine({
    ...(options.wasmBinary ? { wasmBinary: options.wasmBinary } : {}),
    ...(options.onProgress ? { onProgress: options.onProgress } : {}),
    ...(options.exchangeThreshold ? { exchangeThreshold: options.exchangeThreshold } : {}),
    ...(options.cancelRequested ? { cancelRequested: options.cancelRequested } : {}),
    ...(options.progressIntervalMs !== undefined ? { progressIntervalMs: options.progressIntervalMs } : {}),
  });
  return wrapInstance(instance);
}
