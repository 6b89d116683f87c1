import { describe, expect, it } from "vitest";
import catalogueJson from "../fixtures/catalogue.json";
import { catalogueFromJson, tableOnlyCatalogue } from "../../../data/preset/catalogue";
import { importPresetFile, presetFileText } from "../../../data/preset/presetFile";
import type { PresetItem } from "../../../data/preset/presetItem";
import { createPresetStore } from "../../../data/preset/presetStore";
import { upgradePresetItem } from "../../../data/preset/presetUpgrade";
import { configKey, defaultSetEffectConfig, mergeSetEffectConfig, snakeCase } from "../../../data/preset/setEffectConfig";
import { recordNotifications } from "../helpers/recordingNotifier";

const catalogue = catalogueFromJson(catalogueJson);

function item(over: Partial<PresetItem> = {}): PresetItem {
  return {
    name: "",
    character: { name: "HuTao", level: 90, ascend: false, constellation: 0, skill1: 8, skill2: 8, skill3: 8, params: { HuTao: { le_50: false, removed_option: 3 } } },
    weapon: { name: "StaffOfHoma", level: 90, ascend: false, refine: 1, params: "NoConfig" },
    targetFunction: { name: "AmberDefault", params: { AmberDefault: { old: 1 } } },
    buffs: [],
    ...over,
  };
}

describe("catalogue", () => {
  it.each([
    ["ShimenawasReminiscence", "shimenawas_reminiscence"],
    ["CrimsonWitchOfFlames", "crimson_witch_of_flames"],
    ["TheExile", "the_exile"],
    ["Lavawalker", "lavawalker"],
  ])("snake case of %s is %s", (name, snake) => {
    expect(snakeCase(name)).toBe(snake);
  });

  it.each([
    ["not an object", 3],
    ["a family that is a number", { characters: 4 }],
    ["an option without a default", { weapons: [{ name: "X", config: [{ name: "a", type: "float" }] }] }],
    ["an entry without a name", { buffs: [{ config: [] }] }],
  ])("refuses %s with a clear error", (_w, json) => {
    expect(() => catalogueFromJson(json)).toThrow(/^catalogue: /);
  });

  it("reads members by list or by name and keeps the table's sets", () => {
    const c = catalogueFromJson({ characters: { Amber: { config: [] } } });
    expect(c.characterParams("Amber")).toEqual([]);
    expect(c.characterParams("Nobody")).toBeUndefined();
    expect(c.setNames()).toHaveLength(61);
    expect(catalogue.setParams("CrimsonWitchOfFlames")!.config4[0]!.default).toBe(1);
  });
});

describe("set-effect configuration", () => {
  it("holds every set with options at its defaults, 2-piece options first", () => {
    const d = defaultSetEffectConfig(tableOnlyCatalogue());
    expect(Object.keys(d)).toHaveLength(41);
    expect(d.config_obsidian_codex).toEqual({ set2_rate: 0, set4_rate: 0 });
    // The sets added later: the engine's key for a name starting with a one-letter word, and the element option.
    expect(d.config_a_day_carved_from_rising_winds).toEqual({ rate: 1 });
    expect(d.config_celestial_gift).toEqual({ rate: 1, active_element: "Electro" });
    expect(d.config_night_of_the_skys_unveiling).toEqual({ rate: 1, other_moon_rate: 0 });
    expect(d.config_disenchantment_in_deep_shadow).toEqual({ rate: 0 });
    expect(Object.keys(d.config_obsidian_codex!)).toEqual(["set2_rate", "set4_rate"]);
    expect(d.config_echoes_of_an_offering).toEqual({ rate: 0.5053283764473575 });
    expect(d.config_archaic_petra).toEqual({ element: "Electro", rate: 0 });
    expect(d[configKey("Adventurer")]).toBeUndefined();
  });

  it("merges a stored configuration into the defaults, option by option", () => {
    const merged = mergeSetEffectConfig(tableOnlyCatalogue(), {
      config_crimson_witch_of_flames: { level: 2, stale: 1 },
      config_unknown_set: { rate: 1 },
      config_nymphs_dream: { w1: 0.5 },
    });
    expect(merged.config_crimson_witch_of_flames).toEqual({ level: 2 });
    expect(merged.config_nymphs_dream).toEqual({ w1: 0.5, w2: 0, w3: 1, rate: 1 });
    expect(merged.config_unknown_set).toBeUndefined();
  });
});

describe("preset upgrade", () => {
  it("keeps stored options, adds new ones at their defaults and drops removed ones", () => {
    const up = upgradePresetItem(catalogue, item());
    expect(up.character.params).toEqual({ HuTao: { le_50: false, after_e: false } });
    expect(up.weapon.params).toEqual({ StaffOfHoma: { be50_rate: 0 } });
    expect(up.targetFunction.params).toBe("NoConfig");
  });

  it("leaves the options of names the catalogue does not know as stored", () => {
    const stored = item({ character: { ...item().character, name: "FutureHero", params: { FutureHero: { x: 1 } } } });
    expect(upgradePresetItem(catalogue, stored).character.params).toEqual({ FutureHero: { x: 1 } });
  });

  it("fills the set-effect configuration per set, keeps stored records and drops unknown keys", () => {
    const up = upgradePresetItem(tableOnlyCatalogue(), item({
      artifactConfig: { config_crimson_witch_of_flames: { level: 3 }, config_obsidian_codex: { set4_rate: 1 }, config_gone: { a: 1 } },
    }));
    expect(up.artifactConfig!.config_crimson_witch_of_flames).toEqual({ level: 3 });
    expect(up.artifactConfig!.config_obsidian_codex).toEqual({ set4_rate: 1, set2_rate: 0 });
    expect(up.artifactConfig!.config_gone).toBeUndefined();
    expect(Object.keys(up.artifactConfig!)).toHaveLength(41);
    expect(upgradePresetItem(catalogue, item()).artifactConfig).toBeUndefined();
  });

  it("logs a preset that cannot be upgraded and keeps it as stored", () => {
    const rec = recordNotifications();
    const store = createPresetStore(() => catalogue);
    const broken = { name: "broken", item: { name: "" }, version: 2 };
    store.init({ broken, good: { name: "good", item: item(), version: 3 } });
    expect(store.getPreset("broken")!.item).toEqual({ name: "" });
    expect(rec.log.some((l) => l.startsWith("upgrade preset item failed"))).toBe(true);
    expect(store.getPreset("good")!.item.character.params).toEqual({ HuTao: { le_50: false, after_e: false } });
    expect(store.allFlat.value.map((e) => e.name)).toEqual(["broken", "good"]);
  });
});

describe("preset store and file", () => {
  it("adds, overwrites and deletes by name", () => {
    const store = createPresetStore(() => catalogue);
    store.init(null);
    store.addOrOverwrite("a", item());
    store.addOrOverwrite("a", item({ algorithm: "Naive" }));
    expect(store.count.value).toBe(1);
    expect(store.getPreset("a")).toMatchObject({ name: "a", version: 3, item: { algorithm: "Naive" } });
    expect(store.getPreset("toString")).toBeUndefined();
    expect(() => store.addOrOverwrite("__proto__", item())).toThrow();
    store.deletePreset("a");
    expect(store.count.value).toBe(0);
  });

  it("imports a list of presets, the later of two names winning, and replaces a stored one", () => {
    const rec = recordNotifications();
    const store = createPresetStore(() => catalogue);
    store.init({ mine: { name: "mine", item: item(), version: 3 } });
    const text = presetFileText([
      { name: "mine", item: item({ algorithm: "Naive" }), version: 3 },
      { name: "new", item: item(), version: 3 },
      { name: "new", item: item({ useDSL: true }), version: 3 },
    ]);
    expect(importPresetFile(store, text)).toBe(true);
    expect(store.getPreset("mine")!.item.algorithm).toBe("Naive");
    expect(store.getPreset("new")!.item.useDSL).toBe(true);
    expect(rec.errors).toEqual([]);
  });

  it.each([
    ["an object", JSON.stringify({ name: "x", item: {} }), "Wrong format: is not a list of presets"],
    ["text that is not JSON", "[{", "Wrong format: is not JSON"],
    ["a list with an entry without a name", JSON.stringify([{ item: {} }]), "Wrong format: entry 1: name: is not a text"],
    ["a named entry without its item", JSON.stringify([{ name: "Hu", item: {} }]), 'Wrong format: entry 1 ("Hu"): item.character: is not an object'],
  ])("refuses %s naming the entry and the reason, and keeps the dialog open", (_w, text, message) => {
    const rec = recordNotifications();
    const store = createPresetStore(() => catalogue);
    store.init(null);
    expect(importPresetFile(store, text)).toBe(false);
    expect(rec.errors).toEqual([message]);
    expect(store.count.value).toBe(0);
  });

  it("does nothing without a chosen file", () => {
    const rec = recordNotifications();
    const store = createPresetStore(() => catalogue);
    expect(importPresetFile(store, null)).toBe(false);
    expect(rec.errors).toEqual([]);
  });
});
