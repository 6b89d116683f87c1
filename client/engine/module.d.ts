// The Emscripten-built module (npm run build:engine writes it to generated/).
declare module "*/generated/zelo_engine.js" {
  /** One engine instance. */
  export interface ZeloWasmModule {
    /** The JSON text of the result; throws an Error carrying the engine's message. */
    callOperation(name: string, argsJson: string): string;
    /** Called with each failure's message before it is thrown. */
    onEngineFailure?: (message: string) => void;
  }
  export interface ZeloWasmOptions {
    /** The .wasm bytes; without them the module fetches the file next to its script. */
    wasmBinary?: ArrayBuffer | Uint8Array;
    locateFile?: (path: string, scriptDirectory: string) => string;
    /** Progress of the long operations: {done, planned, evaluations, best, elapsedSeconds}. */
    onProgress?: (progress: { done: number; planned: number; evaluations: number; best: number | null; elapsedSeconds: number }) => void;
    /**
     * Where the shares of one search on several instances meet: given this
     * share's best N-th value so far, the best N-th value any share has
     * reached (a value some share really reached, or -Infinity).
     */
    exchangeThreshold?: (mine: number) => number;
    /**
     * Asked at the engine's cancel checks (between parts and every few
     * milliseconds of a search): true ends the call in progress with the
     * engine's cancelled failure. Installed at load or never.
     */
    cancelRequested?: () => boolean;
    /** The least time between two progress reports (default 100 ms; 0: every report). */
    progressIntervalMs?: number;
    print?: (text: string) => void;
    printErr?: (text: string) => void;
  }
  const createZeloEngine: (options?: ZeloWasmOptions) => Promise<ZeloWasmModule>;
  export default createZeloEngine;
}
