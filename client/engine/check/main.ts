// A page bundled like the interface: the page's own engine instance and the
// compute workers through the data layer's launchers. check-dist.mjs builds
// it, opens it in a browser and reads `window.engineCheck`.
import type { CalculatorConfigInterface, OptimizeArtifactInterface } from "../../data/engine/api";
import { pageEngine } from "../../data/engine/pageEngine";
import { launchBestSet, launchSingleOptimization } from "../../data/workers/launchers";
import example from "../../../examples/hutao-homa.json";

declare global {
  interface Window {
    engineCheck: Promise<Record<string, unknown>>;
  }
}

async function check(): Promise<Record<string, unknown>> {
  const request = example as unknown as CalculatorConfigInterface;
  const { character, weapon, artifacts } = request;
  const engine = await pageEngine();
  const analysis = engine.CalculatorInterface.get_damage_analysis(request, null);
  let pageFailure = "";
  try {
    engine.CommonInterface.get_attribute({ character, weapon, artifacts } as never);
  } catch (e) {
    pageFailure = (e as Error).message;
  }
  const optimize: OptimizeArtifactInterface = {
    character,
    weapon,
    target_function: { name: "HuTaoDefault", params: { HuTaoDefault: { vaporize_rate: 0.5, melt_rate: 0 } } },
    buffs: [],
  };
  const results = await launchSingleOptimization(optimize, artifacts);
  const bestSets = await launchBestSet([{ character, weapon, target_function: optimize.target_function }]);
  let workerFailure = "";
  try {
    await launchBestSet([{ character, weapon } as never]);
  } catch (e) {
    workerFailure = (e as Error).message;
  }
  return {
    pageExpectation: analysis.normal.expectation,
    pageSpreadIsUndefined: "spread" in analysis && analysis.spread === undefined,
    pageFailure,
    workerResults: results.length,
    workerBest: results[0],
    workerBestSets: bestSets.length,
    workerFailure,
  };
}

window.engineCheck = check();
