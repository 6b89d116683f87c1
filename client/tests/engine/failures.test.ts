// A failed call: an Error with the engine's message, the message on the
// console once, and the instance still good for the next call.
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import type { ZeloEngine } from "../../data/engine/api";
import type { ZeloWasmModule } from "../../engine/generated/zelo_engine.js";
import { wrapInstance } from "../../engine/wrap";
import { nodeEngine, nodeInstance, SLOW } from "./engine";
import { artifactPool, calculatorRequest, optimizeRequest } from "./fixtures";

let engine: ZeloEngine;
let fresh: ZeloEngine;
beforeAll(async () => {
  [engine, fresh] = await Promise.all([nodeEngine(), nodeEngine()]);
}, SLOW);

afterEach(() => {
  vi.restoreAllMocks();
});

const badRequest = () => {
  const { weapon: _, ...request } = calculatorRequest();
  return request as never;
};

describe("a failing call", () => {
  it("throws an Error carrying the message and writes it to console.error once", () => {
    const consoleError = vi.spyOn(console, "error").mockImplementation(() => {});
    expect(() => engine.CalculatorInterface.get_damage_analysis(badRequest(), null)).toThrow(
      new Error("missing field `weapon`"),
    );
    expect(consoleError.mock.calls).toEqual([["missing field `weapon`"]]);
    engine.CalculatorInterface.get_damage_analysis(calculatorRequest(), null);
    expect(consoleError).toHaveBeenCalledTimes(1);
  });

  it("leaves the instance usable: the next call answers as a fresh instance does", () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    const pool = artifactPool(2);
    expect(() =>
      engine.OptimizeSingleWasm.optimize({ ...optimizeRequest(), algorithm: "Nope" as never }, pool),
    ).toThrow(/unknown variant `Nope`/);
    expect(engine.OptimizeSingleWasm.optimize(optimizeRequest(), pool)).toEqual(
      fresh.OptimizeSingleWasm.optimize(optimizeRequest(), pool),
    );
    expect(engine.CalculatorInterface.get_damage_analysis(calculatorRequest(), null)).toEqual(
      fresh.CalculatorInterface.get_damage_analysis(calculatorRequest(), null),
    );
  }, SLOW);

  it("many failures in a row do not wear the instance out", () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    for (let i = 0; i < 500; i++) {
      expect(() => engine.CommonInterface.get_attribute(badRequest())).toThrow("missing field `weapon`");
    }
    const { character, weapon, buffs, artifacts } = calculatorRequest();
    expect(engine.CommonInterface.get_attribute({ character, weapon, buffs, artifacts })).toEqual(
      fresh.CommonInterface.get_attribute({ character, weapon, buffs, artifacts }),
    );
  }, SLOW);
});

describe("the diagnostic hook", () => {
  let instance: ZeloWasmModule;
  beforeAll(async () => {
    instance = await nodeInstance();
  }, SLOW);

  it("is installed once per instance, however often it is wrapped", () => {
    const consoleError = vi.spyOn(console, "error").mockImplementation(() => {});
    const first = wrapInstance(instance);
    const hook = instance.onEngineFailure;
    const second = wrapInstance(instance);
    expect(instance.onEngineFailure).toBe(hook);
    expect(() => second.CommonInterface.get_attribute(badRequest())).toThrow();
    expect(() => first.CommonInterface.get_attribute(badRequest())).toThrow();
    expect(consoleError).toHaveBeenCalledTimes(2);
  });

  it("an unknown operation names the known ones", () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    expect(() => instance.callOperation("Nope.nothing", "[]")).toThrow(
      /^unknown operation `Nope.nothing`, expected one of: .*OptimizeSingleWasm\.optimize/,
    );
  });

  it("arguments that are not an array fail", () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    expect(() => instance.callOperation("CommonInterface.get_attribute", "{}")).toThrow(/^invalid type: map/);
    expect(() => instance.callOperation("CommonInterface.get_attribute", "[")).toThrow();
  });
});
