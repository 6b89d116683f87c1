// Arguments to JSON text: big integers as exact JSON numbers, everything
// else as JSON.stringify writes it.
import { describe, expect, it } from "vitest";
import { argumentsToJson } from "../../engine/json";

describe("argumentsToJson", () => {
  it.each([
    ["a safe big integer becomes a number", [{ id: 42n }], '[{"id":42}]'],
    ["the largest safe integer", [{ id: 9007199254740991n }], '[{"id":9007199254740991}]'],
    ["2^53 keeps its exact digits", [{ id: 9007199254740992n }], '[{"id":9007199254740992}]'],
    ["2^53 + 1, which no double holds", [{ id: 9007199254740993n }], '[{"id":9007199254740993}]'],
    ["beyond 64 bits", [[18446744073709551616n]], "[[18446744073709551616]]"],
    ["a large negative one", [-9007199254740993n], "[-9007199254740993]"],
    ["several in one request", [[1n, 2n ** 60n, 3]], "[[1,1152921504606846976,3]]"],
    ["undefined fields are left out, undefined arguments are null", [{ a: undefined, b: 1 }, undefined], '[{"b":1},null]'],
  ])("%s", (_name, args, expected) => {
    expect(argumentsToJson(args)).toBe(expected);
  });

  it("strings are never mistaken for big integers", () => {
    const tricky = ["\u0001abc:123", "\\u0001x:5", '"9007199254740993"'];
    const text = argumentsToJson([tricky, 9007199254740993n]);
    expect(JSON.parse(text.replace(/,9007199254740993\]$/, "]"))).toEqual([tricky]);
    expect(text.endsWith(",9007199254740993]")).toBe(true);
  });
});
