// Requests for the engine tests, built from the project's HuTao example
// (HuTao 90 with Staff of Homa, five Crimson Witch pieces).
import { readFileSync } from "node:fs";
import { fileURLToPath } from "node:url";
import type {
  CalculatorConfigInterface,
  EngineArtifact,
  OptimizeArtifactInterface,
  TargetFunctionInterface,
} from "../../data/engine/api";

const examplePath = fileURLToPath(new URL("../../../examples/hutao-homa.json", import.meta.url));
const formatPath = fileURLToPath(new URL("../../../engine/data/good_format.json", import.meta.url));
const format = JSON.parse(readFileSync(formatPath, "utf8")) as {
  stats: { good: string; engine: string }[];
  subStatRolls: Record<string, Record<string, number[]>>;
};
/** The lowest or highest roll of a five-star sub stat, in the engine's units (fractions for percentages). */
function roll(engineStat: string, pick: (...v: number[]) => number): number {
  const good = format.stats.find((s) => s.engine === engineStat)!.good;
  const value = pick(...format.subStatRolls["5"]![good]!);
  return good.endsWith("_") ? value / 100 : value;
}
const lowestRoll = (stat: string) => roll(stat, Math.min);

/**
 * The piece as if it were still at `level`: each sub stat at most what the rolls of that level can
 * give (one at the start and one per four levels), as an unfinished piece of the game would be.
 */
export function atLevel(piece: EngineArtifact, level: number): EngineArtifact {
  const rolls = 1 + Math.floor(level / 4);
  return {
    ...piece,
    level,
    sub_stats: piece.sub_stats.map(([stat, value]) => [stat, Math.min(value, roll(stat, Math.max) * rolls)] as [string, number]),
  };
}
const example = JSON.parse(readFileSync(examplePath, "utf8")) as CalculatorConfigInterface;

/** A fresh copy of the example's calculator request (its skill: the charged attack after E). */
export function calculatorRequest(): CalculatorConfigInterface {
  return structuredClone(example);
}

export function exampleArtifacts(): EngineArtifact[] {
  return structuredClone(example.artifacts);
}

export const hutaoDefault: TargetFunctionInterface = {
  name: "HuTaoDefault",
  params: { HuTaoDefault: { vaporize_rate: 0.5, melt_rate: 0 } },
};

/**
 * Ranking needs a target function with an optimisation hint: Skirk's own, with a
 * sword. Every other target function makes the ranking fail ("not implemented").
 */
export function rankingSetup(): { character: CalculatorConfigInterface["character"]; weapon: CalculatorConfigInterface["weapon"]; tf: TargetFunctionInterface } {
  const { character } = calculatorRequest();
  return {
    character: { ...character, name: "Skirk", params: { Skirk: { death_crossing_stacks: 0, team_has_hydro_cryo: false } } },
    weapon: { name: "FavoniusSword", level: 90, ascend: false, refine: 1, params: "NoConfig" },
    tf: { name: "SkirkDefault", params: "NoConfig" },
  };
}

export function optimizeRequest(targetFunction: TargetFunctionInterface = hutaoDefault): OptimizeArtifactInterface {
  const { character, weapon } = calculatorRequest();
  return { character, weapon, target_function: structuredClone(targetFunction), buffs: [] };
}

/**
 * `copies` pieces per slot: the example's piece, then weaker copies of it
 * (every sub stat scaled down, never below one roll, so that each copy is a
 * piece the game can give), with ids 1, 2, ... in slot order.
 */
export function artifactPool(copies: number): EngineArtifact[] {
  const pool: EngineArtifact[] = [];
  for (const piece of exampleArtifacts()) {
    for (let k = 0; k < copies; k++) {
      const scale = 1 - k / (copies + 1);
      pool.push({
        ...structuredClone(piece),
        sub_stats: piece.sub_stats.map(([stat, value]) => [stat, Math.max(value * scale, lowestRoll(stat))] as [string, number]),
        id: pool.length + 1,
      });
    }
  }
  return pool;
}
