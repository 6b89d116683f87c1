// The transformative damages object: readable and writable figures until it
// is released.
import { describe, expect, it } from "vitest";
import { LUNAR_FIELDS, TRANSFORMATIVE_FIELDS, transformativeDamage } from "../../engine/transformative";

const own = (n: number) => ({ critical: 2 * n, non_critical: n, expectation: 1.5 * n, is_heal: false, is_shield: false });
const values = () => ({
  ...(Object.fromEntries(TRANSFORMATIVE_FIELDS.map((f, i) => [f, i + 0.5])) as Record<
    (typeof TRANSFORMATIVE_FIELDS)[number],
    number
  >),
  lunar_charged: own(100),
  lunar_crystallize: own(200),
  lunar_charged_strike: 150,
  lunar_crystallize_strike: 300,
});

describe("transformativeDamage", () => {
  it("exposes exactly the reactions' figures, enumerable, and a non-enumerable free()", () => {
    const t = transformativeDamage(values());
    expect({ ...t }).toEqual(values());
    expect(Object.keys(t)).toEqual([...TRANSFORMATIVE_FIELDS, ...LUNAR_FIELDS]);
    expect(typeof t.free).toBe("function");
  });

  it("keeps a written value, without touching the record it came from", () => {
    const source = values();
    const t = transformativeDamage(source);
    t.bloom = 1234;
    expect(t.bloom).toBe(1234);
    expect(source.bloom).toBe(values().bloom);
  });

  it.each([
    ["reading", (t: ReturnType<typeof transformativeDamage>) => t.overload],
    ["writing", (t: ReturnType<typeof transformativeDamage>) => { t.overload = 1; }],
  ])("%s after free() fails", (_name, use) => {
    const t = transformativeDamage(values());
    t.free!();
    expect(() => use(t)).toThrow("TransformativeDamage.overload used after free()");
    t.free!();  // releasing twice is harmless
  });
});
