import objectHash from "object-hash";
import { createHash } from "node:crypto";
import { describe, expect, it } from "vitest";
import { fixedHalfUp } from "../../../data/artifact/decimals";
import { fullHash, looseHash } from "../../../data/artifact/hash";
import type { ArtifactInput } from "../../../data/artifact/record";
import { artifact } from "../helpers/artifacts";

describe("fixedHalfUp", () => {
  it.each([
    [0.0155, "0.01550"],
    [0.01549999, "0.01550"],
    [0.000015, "0.00002"],
    [0.000014999, "0.00001"],
    [4780, "4780.00000"],
    [0.311, "0.31100"],
    [0.054000000000000006, "0.05400"],
    [1e-7, "0.00000"],
    [0.999996, "1.00000"],
    [-0.000015, "-0.00002"],
    [0, "0.00000"],
    [123456.123455, "123456.12346"],
  ])("%s → %s", (value, text) => {
    expect(fixedHalfUp(value)).toBe(text);
  });
});

describe("content hashes", () => {
  it("is SHA-1 of the canonical type-tagged form of the documented record", () => {
    const a = artifact();
    const record = {
      name: "crimsonWitch",
      position: "flower",
      star: 5,
      level: 20,
      mainStatName: "lifeStatic",
      mainStatValue: "4780.00000",
      subStatNames: "criticalcriticalDamageattackPercentageelementalMastery",
      subStatValues: "0.039000.140000.0530019.00000",
    };
    const canonical = objectHash(record, { algorithm: "passthrough" } as never) as unknown as string;
    expect(canonical).toContain("mainStatValue:string:10:4780.00000");
    expect(fullHash(a)).toBe(createHash("sha1").update(canonical).digest("hex"));
    expect(fullHash(a)).toMatch(/^[0-9a-f]{40}$/);
  });

  it("agrees for values equal to five decimals and differs for another order of sub stats", () => {
    const a = artifact({ normalTags: [{ name: "critical", value: 0.0155 }, { name: "recharge", value: 0.052 }] });
    const b = artifact({ normalTags: [{ name: "critical", value: 0.01549999 }, { name: "recharge", value: 0.052 }] });
    const c = artifact({ normalTags: [{ name: "recharge", value: 0.052 }, { name: "critical", value: 0.0155 }] });
    expect(fullHash(a)).toBe(fullHash(b));
    expect(fullHash(a)).not.toBe(fullHash(c));
  });

  it.each([
    ["level", { level: 16 }, true],
    ["a sub-stat value", { normalTags: [{ name: "critical", value: 0.027 }] }, true],
    ["a sub-stat name", { normalTags: [{ name: "recharge", value: 0.039 }] }, false],
    ["rarity", { star: 4 }, false],
    ["set", { setName: "GildedDreams" }, false],
  ] as [string, Partial<ArtifactInput>, boolean][])("a change of %s changes the full hash; the loose one stays: %s", (_what, change, looseStays) => {
    const base = artifact({ normalTags: [{ name: "critical", value: 0.039 }] });
    const changed = artifact({ normalTags: [{ name: "critical", value: 0.039 }], ...change });
    expect(fullHash(changed)).not.toBe(fullHash(base));
    expect(looseHash(changed) === looseHash(base)).toBe(looseStays);
  });
});
