import { describe, expect, it } from "vitest";
import { ENGINE_NAMESPACES } from "../../../data/engine/api";
import { engineFromModule } from "../../../data/engine/loader";
import { pageEngine, setPageEngineLoader } from "../../../data/engine/pageEngine";
import { fakeEngine } from "../helpers/workerHarness";

describe("engine loading", () => {
  it("accepts a module of namespaces or one with loadEngine, and names what is missing", async () => {
    const { engine } = fakeEngine();
    expect(await engineFromModule(engine)).toBe(engine);
    expect(await engineFromModule({ loadEngine: async () => engine })).toBe(engine);
    const { DSLInterface: _d, BonusPerStat: _b, ...partial } = engine;
    await expect(engineFromModule(partial)).rejects.toThrow("the engine module lacks BonusPerStat, DSLInterface");
    expect(ENGINE_NAMESPACES).toHaveLength(8);
  });

  it("loads the page engine once for every caller, and again after a failed load", async () => {
    const { engine } = fakeEngine();
    let loads = 0;
    let fail = true;
    setPageEngineLoader(async () => {
      loads++;
      if (fail) throw new Error("not yet");
      return engine;
    });
    await expect(pageEngine()).rejects.toThrow("not yet");
    fail = false;
    const [a, b] = await Promise.all([pageEngine(), pageEngine()]);
    expect(a).toBe(engine);
    expect(b).toBe(engine);
    expect(await pageEngine()).toBe(engine);
    expect(loads).toBe(2);
  });

  const engineBuilt = Object.keys(import.meta.glob("../../../engine/index.ts")).length > 0;
  it.skipIf(engineBuilt)("fails clearly while the engine module is not part of the build", async () => {
    const { defaultEngineLoader } = await import("../../../data/engine/loader");
    await expect(defaultEngineLoader()).rejects.toThrow(/not part of this build/);
  });
});
