import { describe, expect, it } from "vitest";
import type { ArtifactRecord } from "../../data/artifact/record";
import type { SlotKey } from "../../data/artifact/slots";
import { defaultSetEffectConfig } from "../../data/preset/setEffectConfig";
import { tableOnlyCatalogue } from "../../data/preset/catalogue";
import {
  CHARACTER_LEVEL_GROUPS,
  WEAPON_LEVEL_GROUPS,
  levelValue,
  offeredLevel,
  parseLevel,
} from "../../ui/components/setup/levels";
import {
  activeSetEffects,
  buffsRecord,
  characterRecord,
  defaultConfig,
  engineArtifacts,
  liveArtifactConfig,
  numberFromText,
  rangedNumberFromText,
  weaponRecord,
} from "../../ui/components/setup/records";

import buffs from "../../ui/meta/generated/buffs.json";

const SLOT_ORDER: SlotKey[] = ["flower", "feather", "sand", "cup", "head"];

function art(id: number, setName: string, slot: SlotKey, omit = false): ArtifactRecord {
  return {
    setName, position: slot, mainTag: { name: "critical", value: 0.311 },
    normalTags: [{ name: "attackStatic", value: 19 }], level: 20, star: 5, omit, id, contentHash: String(id),
  };
}

describe("level values", () => {
  it.each([
    ["90-", 90, false],
    ["80+", 80, true],
    ["65", 65, false],
    ["1", 1, false],
    ["95", 95, false],
    ["100", 100, false],
  ])("%s is level %i, ascend %s", (value, level, ascend) => {
    expect(parseLevel(value)).toEqual({ level, ascend });
  });

  it.each(["0", "91", "99", "101", "x", ""])("refuses %j", (value) => {
    expect(() => parseLevel(value)).toThrow(/not a level/);
  });

  it("stored levels come back as offered values", () => {
    expect(offeredLevel(levelValue(90, false), CHARACTER_LEVEL_GROUPS)).toBe("90-");
    expect(offeredLevel(levelValue(100, false), CHARACTER_LEVEL_GROUPS)).toBe("100");
    expect(offeredLevel(levelValue(80, true), CHARACTER_LEVEL_GROUPS)).toBe("80+");
    // Levels between ascensions are offered without a mark.
    expect(offeredLevel(levelValue(85, false), WEAPON_LEVEL_GROUPS)).toBe("85");
    expect(offeredLevel(levelValue(1, false), WEAPON_LEVEL_GROUPS)).toBe("1");
  });

  it("weapon levels are grouped by decade, top first, shown 90 for 90-", () => {
    expect(WEAPON_LEVEL_GROUPS.map((g) => g.label)).toEqual([">=80", ">=70", ">=60", ">=50", ">=40", ">=30", ">=20", ">=10", ">=1"]);
    expect(WEAPON_LEVEL_GROUPS[0]!.options[0]).toEqual({ value: "90-", label: "90" });
    expect(WEAPON_LEVEL_GROUPS.at(-1)!.options.map((o) => o.value)).toEqual(["5", "1"]);
    expect(WEAPON_LEVEL_GROUPS.flatMap((g) => g.options)).toHaveLength(27);
  });
});

describe("engine records", () => {
  it("character talents are sent minus one and the level value is split", () => {
    const params = { HuTao: { le_50: true } };
    const c = characterRecord({ name: "HuTao", level: "80+", constellation: 2, skill1: 8, skill2: 10, skill3: 1, params });
    expect(c).toEqual({ name: "HuTao", level: 80, ascend: true, constellation: 2, skill1: 7, skill2: 9, skill3: 0, params });
    // The record is a copy: later edits of the page must not reach a sent request.
    params.HuTao.le_50 = false;
    expect(c.params).toEqual({ HuTao: { le_50: true } });
  });

  it("the party travels only when it differs from the default", () => {
    const base = { name: "Flins", level: "100", constellation: 0, skill1: 10, skill2: 10, skill3: 10, params: "NoConfig" as const };
    expect(characterRecord({ ...base, party: { moonsign: "None", contributors: [] } })).not.toHaveProperty("party");
    const party = { moonsign: "AscendantGleam" as const, contributors: [{ reaction: "LunarCharged" as const, damage: 9000, crit_rate: 0.5, crit_damage: 1 }] };
    const c = characterRecord({ ...base, party });
    expect(c.party).toEqual(party);
    expect(c.level).toBe(100);
    party.contributors[0]!.damage = 1;
    expect(c.party!.contributors![0]!.damage).toBe(9000);
  });

  it("weapon record", () => {
    expect(weaponRecord({ name: "PolarStar", level: "90-", refine: 3, params: { PolarStar: { stack: 1 } } })).toEqual({
      name: "PolarStar", level: 90, ascend: false, refine: 3, params: { PolarStar: { stack: 1 } },
    });
  });

  it("switched-off buffs are left out, the rest lose id and lock", () => {
    const buffs = [
      { id: 1, name: "ATKPercentage", config: { ATKPercentage: { p: 20 } }, lock: false },
      { id: 2, name: "ResonancePyro2", config: "NoConfig" as const, lock: true },
      { id: 3, name: "ResonanceCryo2", config: "NoConfig" as const, lock: false },
    ];
    expect(buffsRecord(buffs)).toEqual([
      { name: "ATKPercentage", config: { ATKPercentage: { p: 20 } } },
      { name: "ResonanceCryo2", config: "NoConfig" },
    ]);
  });

  it("default configuration: NoConfig without options, else every option at its default", () => {
    expect(defaultConfig("Amber", [])).toBe("NoConfig");
    expect(defaultConfig("Amber", null)).toBe("NoConfig");
    expect(
      defaultConfig("PolarStar", [{ name: "stack", type: "int", default: 0, min: 0, max: 4 }, { name: "on", type: "bool", default: true }]),
    ).toEqual({ PolarStar: { stack: 0, on: true } });
  });

  it("excluded and empty slots are left out of the engine's artifacts", () => {
    const chosen = [art(1, "gladiatorFinale", "flower"), undefined, art(3, "gladiatorFinale", "sand", true), art(4, "gladiatorFinale", "cup")];
    const out = engineArtifacts(chosen);
    expect(out.map((a) => a.id)).toEqual([1, 4]);
    expect(out[1]).toMatchObject({ set_name: "GladiatorsFinale", slot: "Goblet", main_stat: ["CriticalRate", 0.311] });
  });

  it.each([
    ["", 0],
    ["abc", 0],
    [" 12.5 ", 12.5],
    ["-3", -3],
  ])("text %j reads as %d", (text, value) => {
    expect(numberFromText(text)).toBe(value);
  });
});

describe("a typed option held to its range", () => {
  it.each([
    ["0", { min: 0, max: 1000 }, 0],
    ["1000", { min: 0, max: 1000 }, 1000],
    ["1000.5", { min: 0, max: 1000 }, null],
    ["1e12", { min: 0, max: 10000 }, null],
    ["-2.2", { min: 0, max: 1000000 }, null],
    ["", { min: 1, max: 5 }, null], // empty reads as 0, below the range
    ["1e200", {}, 1e200], // no range: taken as before
  ])("text %j in %j gives %j", (text, range, value) => {
    expect(rangedNumberFromText(text, range)).toBe(value);
  });

  it("every typed option of the interface's catalogue has a range", () => {
    const typed = (Object.values(buffs) as { name: string; config: { name: string; type: string; min?: number; max?: number }[] }[])
      .flatMap((b) => b.config.map((o) => ({ where: `${b.name}.${o.name}`, ...o })))
      .filter((o) => o.type === "floatInput" || o.type === "floatPercentageInput");
    expect(typed.length).toBeGreaterThanOrEqual(30);
    expect(typed.filter((o) => o.min === undefined || o.max === undefined).map((o) => o.where)).toEqual([]);
  });
});

describe("set effects of the chosen artifacts", () => {
  const four = (set: string, omitOne = false) => SLOT_ORDER.slice(0, 4).map((s, i) => art(i + 1, set, s, omitOne && i === 0));

  it("four pieces of a set with 4-piece options make it active; three do not", () => {
    expect(activeSetEffects(four("crimsonWitch")).map((a) => [a.set, a.pieces, a.configKey])).toEqual([
      ["crimsonWitch", 4, "config_crimson_witch_of_flames"],
    ]);
    expect(activeSetEffects(four("crimsonWitch", true))).toEqual([]);
    expect(activeSetEffects(four("gladiatorFinale"))).toEqual([]);
  });

  it("a set with 2-piece options is active from two pieces, and with four both parts are", () => {
    const two = [art(1, "ObsidianCodex", "flower"), art(2, "ObsidianCodex", "feather")];
    expect(activeSetEffects(two).map((a) => a.pieces)).toEqual([2]);
    expect(activeSetEffects(four("ObsidianCodex")).map((a) => a.pieces)).toEqual([2, 4]);
  });

  it("the live configuration replaces only the active set's record", () => {
    const defaults = defaultSetEffectConfig(tableOnlyCatalogue());
    const active = activeSetEffects(four("crimsonWitch"));
    const edited = { config_crimson_witch_of_flames: { level: 2 }, config_berserker: { rate: 1 } };
    const live = liveArtifactConfig(defaults, active, edited);
    expect(live.config_crimson_witch_of_flames).toEqual({ level: 2 });
    expect(live.config_berserker).toEqual(defaults.config_berserker);
    expect(Object.keys(live)).toEqual(Object.keys(defaults));
    expect(liveArtifactConfig(defaults, [], edited)).toEqual(defaults);
  });
});

import { buffEntries, searchBuffs } from "../../ui/components/setup/buffSearch";
import { pageOf, pickable } from "../../ui/components/setup/artifactPicking";

describe("pickers", () => {
  const entries = buffEntries(
    [
      { name: "ATKPercentage", nameLocale: 1, description: 2, badge: "", genre: "Common", config: [] },
      { name: "ResonancePyro2", nameLocale: 3, description: 4, badge: "", genre: "Resonance", config: [] },
    ],
    (i) => ["", "攻击力%", "提高攻击力百分比", "热诚之火", "攻击力提高25%"][i ?? 0] ?? "",
  );

  it("buff search is fuzzy over names and descriptions; an empty query keeps all", () => {
    expect(searchBuffs(entries, "").map((e) => e.name)).toEqual(["ATKPercentage", "ResonancePyro2"]);
    expect(searchBuffs(entries, "热诚").map((e) => e.name)).toEqual(["ResonancePyro2"]);
    expect(searchBuffs(entries, "提高25").map((e) => e.name)[0]).toBe("ResonancePyro2");
    expect(searchBuffs(entries, "zzzz")).toEqual([]);
  });

  it("the artifact picker filters by main stat and set, 20 a page", () => {
    const list = [art(1, "gladiatorFinale", "head"), art(2, "crimsonWitch", "head"), { ...art(3, "crimsonWitch", "head"), mainTag: { name: "criticalDamage", value: 0.622 } }];
    expect(pickable(list, "", "any").map((a) => a.id)).toEqual([1, 2, 3]);
    expect(pickable(list, "critical", "crimsonWitch").map((a) => a.id)).toEqual([2]);
    expect(pickable(list, "criticalDamage", "").map((a) => a.id)).toEqual([3]);
    const many = Array.from({ length: 45 }, (_, i) => i);
    expect([pageOf(many, 1).length, pageOf(many, 3)]).toEqual([20, [40, 41, 42, 43, 44]]);
  });
});
