import { ENGINE_NAMESPACES, type EngineProgress, type ZeloEngine } from "./api";

/** What a loaded instance calls back: the progress of its long operations, where the shares of a search meet, and whether its call is cancelled. */
export interface EngineHooks {
  onProgress?: (progress: EngineProgress) => void;
  exchangeThreshold?: (mine: number) => number;
  cancelRequested?: () => boolean;
  /** The least time between two progress reports (the engine's default when absent). */
  progressIntervalMs?: number;
}

/** Loads one engine instance (each worker and the page load their own). */
export type EngineLoader = (hooks?: EngineHooks) => Promise<ZeloEngine>;

/**
 * The engine module, client/engine/index.ts, either exports the eight
 * namespaces itself or a `loadEngine()` that resolves to them once its
 * WebAssembly instance is ready.
 */
export interface EngineModule extends Partial<ZeloEngine> {
  loadEngine?: (hooks?: EngineHooks) => Promise<ZeloEngine>;
}

// A glob, not a plain import: the build works before the engine module exists,
// and picks it up once it does.
const modules = import.meta.glob<EngineModule>("../../engine/index.ts");

export async function engineFromModule(mod: EngineModule, hooks?: EngineHooks): Promise<ZeloEngine> {
  const engine = typeof mod.loadEngine === "function" ? await mod.loadEngine(hooks) : (mod as ZeloEngine);
  const missing = ENGINE_NAMESPACES.filter((n) => typeof engine?.[n] !== "object" || engine[n] === null);
  if (missing.length > 0) throw new Error(`the engine module lacks ${missing.join(", ")}`);
  return engine;
}

export const defaultEngineLoader: EngineLoader = async (hooks) => {
  const load = modules["../../engine/index.ts"];
  if (!load) throw new Error("the engine module (client/engine/index.ts) is not part of this build");
  return engineFromModule(await load(), hooks);
};
