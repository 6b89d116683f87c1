import type { ZeloEngine } from "./api";
import { defaultEngineLoader, type EngineLoader } from "./loader";

// The page thread's one engine instance, for the quick operations. The first
// caller starts the load; every caller waits for the same load. A failed load
// is forgotten so that a later call can try again.
let loader: EngineLoader = defaultEngineLoader;
let pending: Promise<ZeloEngine> | null = null;

export function setPageEngineLoader(l: EngineLoader): void {
  loader = l;
  pending = null;
}

export function pageEngine(): Promise<ZeloEngine> {
  pending ??= loader().catch((e: unknown) => {
    pending = null;
    throw e;
  });
  return pending;
}
