import type { ZeloEngine } from "../data/engine/api";
import { argumentsToJson } from "./json";
import { optimizationResults, teamResult, withOptionalReactions } from "./results";
import { transformativeDamage } from "./transformative";

/** What the wrapper needs of a loaded module instance. */
export interface EngineInstance {
  callOperation(name: string, argsJson: string): string;
  onEngineFailure?: (message: string) => void;
}

type Convert = (parsed: never) => unknown;
const asIs: Convert = (parsed) => parsed;

// Every operation by namespace, with how its parsed result becomes the value
// the interface hands back.
const OPERATIONS: { [N in keyof ZeloEngine]: { [O in keyof ZeloEngine[N]]: Convert } } = {
  CalculatorInterface: {
    get_damage_analysis: withOptionalReactions,
    get_transformative_damage: transformativeDamage,
  },
  CommonInterface: {
    get_attribute: asIs,
    get_artifacts_rank_by_character: asIs,
    get_assumed_artifact_config: asIs,
    get_artifacts_gain: asIs,
  },
  OptimizeSingleWasm: { optimize: optimizationResults },
  TeamOptimizationWasm: { optimize_team2: teamResult, member_candidates: asIs, optimize_team_with_candidates: teamResult },
  PotentialInterface: { get_potential: asIs },
  BonusPerStat: { bonus_per_stat: asIs },
  CalcArtifactBestSet: { calc_artifact_best_set: asIs },
  DSLInterface: { run: asIs },
};

/**
 * The eight namespaces over one module instance. Failures reach the console
 * through the instance's diagnostic hook (installed once, whoever wraps it)
 * and the caller as an Error with the engine's message.
 */
export function wrapInstance(instance: EngineInstance): ZeloEngine {
  instance.onEngineFailure ??= (message) => console.error(message);
  const engine: Record<string, Record<string, (...args: unknown[]) => unknown>> = {};
  for (const [namespace, operations] of Object.entries(OPERATIONS)) {
    const members: Record<string, (...args: unknown[]) => unknown> = {};
    for (const [operation, convert] of Object.entries(operations as Record<string, Convert>)) {
      const name = `${namespace}.${operation}`;
      members[operation] = (...args) => convert(JSON.parse(instance.callOperation(name, argumentsToJson(args))) as never);
    }
    engine[namespace] = Object.freeze(members);
  }
  return Object.freeze(engine) as unknown as ZeloEngine;
}
