// How values cross the boundary: the failure messages of malformed requests,
// big-integer ids, defaults of absent fields and optional results.
import { beforeAll, describe, expect, it } from "vitest";
import type { EngineArtifact, ZeloEngine } from "../../data/engine/api";
import type { ZeloWasmModule } from "../../engine/generated/zelo_engine.js";
import { nodeEngine, nodeInstance, SLOW } from "./engine";
import { artifactPool, calculatorRequest, hutaoDefault, optimizeRequest, rankingSetup } from "./fixtures";

let engine: ZeloEngine;
let instance: ZeloWasmModule;
beforeAll(async () => {
  [engine, instance] = await Promise.all([nodeEngine(), nodeInstance()]);
  instance.onEngineFailure = () => {};
}, SLOW);

function failure(call: () => unknown): string {
  try {
    call();
  } catch (e) {
    expect(e).toBeInstanceOf(Error);
    return (e as Error).message;
  }
  throw new Error("the call did not fail");
}

const rank = (pool: unknown[]) => {
  const { character, weapon, tf } = rankingSetup();
  return engine.CommonInterface.get_artifacts_rank_by_character(character, weapon, tf, pool as EngineArtifact[]);
};

describe("malformed requests fail with the decoder's message", () => {
  it.each<[string, () => unknown, string | RegExp]>([
    ["a missing field", () => {
      const { buffs: _, ...request } = calculatorRequest();
      return engine.CalculatorInterface.get_damage_analysis(request as never, null);
    }, /^missing field `buffs`$/],
    ["an unknown variant", () =>
      engine.OptimizeSingleWasm.optimize({ ...optimizeRequest(), algorithm: "Fastest" as never }, artifactPool(1)),
    /^unknown variant `Fastest`, expected .*`AStar`/],
    ["a Set22 with one set", () =>
      engine.OptimizeSingleWasm.optimize(
        { ...optimizeRequest(), constraint: { set_mode: { Set22: ["GladiatorsFinale"] as never } } },
        artifactPool(1),
      ),
    /^invalid length 1, expected tuple variant ConstraintSetMode::Set22 with 2 elements$/],
    ["a string for an integer", () =>
      engine.CommonInterface.get_attribute({ ...calculatorRequest(), character: { ...calculatorRequest().character, level: "90" as never } }),
    /^invalid type: string "90", expected /],
    ["an id beyond 64 bits", () => rank([{ ...artifactPool(1)[0], id: 2n ** 64n }]), /^invalid /],
    ["a negative id", () => rank([{ ...artifactPool(1)[0], id: -1n }]), /^invalid /],
  ])("%s", (_name, call, message) => {
    expect(failure(call)).toMatch(message);
  });

  it("a field given twice (only raw text can say that)", () => {
    const request = calculatorRequest();
    const text = JSON.stringify([request, null]).replace('"weapon":', `"weapon":${JSON.stringify(request.weapon)},"weapon":`);
    expect(failure(() => instance.callOperation("CalculatorInterface.get_damage_analysis", text))).toBe(
      "duplicate field `weapon`",
    );
  });
});

describe("artifact ids", () => {
  it("big integers are accepted and come back as numbers", () => {
    const pool = artifactPool(2);
    const asBig = pool.map((a) => ({ ...a, id: BigInt(a.id) as never }));
    const byNumber = engine.OptimizeSingleWasm.optimize(optimizeRequest(), pool);
    const byBig = engine.OptimizeSingleWasm.optimize(optimizeRequest(), asBig);
    expect(byBig).toEqual(byNumber);
    expect(typeof byBig[0]!.flower).toBe("number");
    expect(rank(asBig)).toEqual(rank(pool));
  }, SLOW);

  it("the largest safe id travels both ways", () => {
    const pool = artifactPool(1).map((a, i) => ({ ...a, id: Number.MAX_SAFE_INTEGER - i }));
    expect(rank(pool).map(([id]) => id).sort()).toEqual(pool.map((a) => a.id).sort());
  });

  it.each([
    ["2^53 as a number", 2 ** 53, "9007199254740992"],
    ["2^53 as a big integer", 2n ** 53n, "9007199254740992"],
    ["2^53 + 1, kept exact as a big integer", 2n ** 53n + 1n, "9007199254740993"],
  ])("%s cannot be handed back", (_name, id, digits) => {
    const pool = artifactPool(1).map((a, i) => (i === 0 ? { ...a, id: id as never } : a));
    const message = failure(() => rank(pool));
    expect(message).toContain(digits);
    expect(message).toContain("cannot be represented as a number");
    expect(failure(() => engine.OptimizeSingleWasm.optimize(optimizeRequest(), pool))).toBe(message);
  }, SLOW);
});

describe("absent fields take their defaults", () => {
  it.each([
    ["no algorithm is AStar", { algorithm: "AStar" as const }, {}],
    ["a null constraint is no constraint", { constraint: null }, {}],
    ["an absent use_dsl is false", { target_function: { ...hutaoDefault, use_dsl: false, dsl_source: "" } }, {}],
  ])("%s", (_name, explicit, implicit) => {
    const pool = artifactPool(2);
    expect(engine.OptimizeSingleWasm.optimize({ ...optimizeRequest(), ...implicit }, pool)).toEqual(
      engine.OptimizeSingleWasm.optimize({ ...optimizeRequest(), ...explicit }, pool),
    );
  }, SLOW);
});

describe("optional results are undefined, with the key present", () => {
  it("a damage analysis' reactions that the hit cannot have", () => {
    const a = engine.CalculatorInterface.get_damage_analysis(calculatorRequest(), null);
    for (const k of ["spread", "aggravate"] as const) {
      expect(k in a).toBe(true);
      expect(a[k]).toBeUndefined();
    }
  });

  it("the empty slot of a combination, single and team", () => {
    const pool = artifactPool(2).filter((a) => a.slot !== "Goblet");
    const results = engine.OptimizeSingleWasm.optimize(optimizeRequest(), pool);
    expect(results.length).toBeGreaterThan(0);
    for (const r of results) {
      expect("goblet" in r).toBe(true);
      expect(r.goblet).toBeUndefined();
      for (const slot of ["flower", "feather", "sand", "head"] as const) expect(typeof r[slot]).toBe("number");
    }
    const team = engine.TeamOptimizationWasm.optimize_team2(
      { single_interfaces: [optimizeRequest()], weights: [1] },
      pool,
    );
    expect(team.artifacts.length).toBeGreaterThan(0);
    for (const [member] of team.artifacts) {
      expect("goblet" in member!).toBe(true);
      expect(member!.goblet).toBeUndefined();
    }
  }, SLOW);
});
