import { describe, expect, it } from "vitest";
import catalogueJson from "../fixtures/catalogue.json";
import { catalogueFromJson } from "../../../data/preset/catalogue";
import { MAX_FORMULA_BYTES, presetFileProblem } from "../../../data/preset/presetCheck";
import { importPresetFile } from "../../../data/preset/presetFile";
import { createPresetStore } from "../../../data/preset/presetStore";
import { generator, mutate } from "../helpers/mutate";
import { recordNotifications } from "../helpers/recordingNotifier";
import { soundFile } from "../helpers/presetFiles";

const catalogue = catalogueFromJson(catalogueJson);

type Change = (file: any) => void;

describe("preset file checks", () => {
  it("accepts a sound file", () => {
    expect(presetFileProblem(soundFile(), catalogue)).toBeNull();
  });

  it("accepts levels 95 and 100 and a party record", () => {
    const f = soundFile();
    (f[0]!.item as any).character.level = 100;
    (f[1]!.item as any).character.level = 95;
    (f[0]!.item as any).character.party = {
      moonsign: "AscendantGleam", secret_rite: true, contributors: [{ reaction: "LunarCrystallize", damage: 8000, crit_rate: 0.6, crit_damage: 1.2 }],
    };
    expect(presetFileProblem(f, catalogue)).toBeNull();
  });

  // The engine's ranges, each broken once, with the first reason named.
  it.each<[string, Change, string]>([
    ["character level", (f) => (f[0].item.character.level = 1000), "[0].item.character.level: 1000 is not a character level (1 to 90, 95 or 100)"],
    ["lowest level", (f) => (f[0].item.character.level = -(2 ** 31)), "[0].item.character.level: -2147483648 is not a character level (1 to 90, 95 or 100)"],
    ["fractional level", (f) => (f[1].item.character.level = 80.5), "[1].item.character.level: 80.5 is not a character level (1 to 90, 95 or 100)"],
    ["a level between 95 and 100", (f) => (f[1].item.character.level = 97), "[1].item.character.level: 97 is not a character level (1 to 90, 95 or 100)"],
    ["an unknown Moonsign", (f) => (f[0].item.character.party = { moonsign: "Full" }), "[0].item.character.party.moonsign: is not one of None, NascentGleam, AscendantGleam"],
    ["four other contributors", (f) => (f[0].item.character.party = { contributors: [1, 2, 3, 4] }), "[0].item.character.party.contributors: is not a list of at most 3 contributors"],
    ["a contributor without figures", (f) => (f[0].item.character.party = { contributors: [{ reaction: "LunarCharged", damage: 1, crit_rate: "x", crit_damage: 1 }] }), "[0].item.character.party.contributors[0].crit_rate: is not a number"],
    ["constellation", (f) => (f[0].item.character.constellation = 7), "[0].item.character.constellation: 7 is not a whole number from 0 to 6"],
    ["talent", (f) => (f[0].item.character.skill2 = 15), "[0].item.character.skill2: 15 is not a whole number from 0 to 14 (talent level 1 to 15)"],
    ["Homa refinement", (f) => (f[0].item.weapon.refine = 1000), "[0].item.weapon.refine: 1000 is not a whole number from 1 to 5"],
    ["weapon level", (f) => (f[0].item.weapon.level = 0), "[0].item.weapon.level: 0 is not a whole number from 1 to 90"],
    ["level as text", (f) => (f[0].item.weapon.level = "90"), "[0].item.weapon.level: is not a finite number"],
    ["ascend", (f) => (f[0].item.character.ascend = 1), "[0].item.character.ascend: is not true or false"],
    ["option above its maximum", (f) => (f[0].item.weapon.params.StaffOfHoma.be50_rate = 2), "[0].item.weapon.params.StaffOfHoma.be50_rate: 2 is outside 0 to 1"],
    ["params of two names", (f) => (f[0].item.character.params = { HuTao: {}, Amber: {} }), "[0].item.character.params: is neither \"NoConfig\" nor one named record of options"],
    ["huge buff value", (f) => (f[0].item.buffs[0].config.ATKFixed.value = 1e400), "[0].item.buffs[0].config.ATKFixed.value: is not a finite number"],
    ["buffs not a list", (f) => (f[0].item.buffs = {}), "[0].item.buffs: is not a list"],
    ["a constraint that is text", (f) => (f[0].item.constraint.minCritical = "0.5"), "[0].item.constraint.minCritical: is not a finite number"],
    ["crit rate on a sand", (f) => (f[0].item.filter.sandMainStats = ["critical"]), "[0].item.filter.sandMainStats[0]: \"critical\" is not a main stat of that slot"],
    ["a set bonus of 3 pieces", (f) => (f[0].item.constraint.setFilter.include[0].pieces = 3), "[0].item.constraint.setFilter: is not a set filter (include, exclude: sets with 2 or 4 pieces; excludeRainbow)"],
    ["a minimum on no panel field", (f) => (f[1].item.constraint.minimums[0].stat = "fire"), "[1].item.constraint.minimums: is not a list of minimums on a panel field or a damage entry"],
    ["a damage minimum of a fractional entry", (f) => (f[0].item.constraint.minimums[1].entry = 1.5), "[0].item.constraint.minimums: is not a list of minimums on a panel field or a damage entry"],
    ["levels upside down", (f) => (f[0].item.filter.levelRange = [20, 4]), "[0].item.filter.levelRange: is not two levels from 0 to 20, the lower first"],
    ["levelled main stats as text", (f) => (f[0].item.filter.levelledMain = "yes"), "[0].item.filter.levelledMain: is not true or false"],
    ["a wearer that is not a name", (f) => (f[0].item.filter.leaveOutWorn = [7]), "[0].item.filter.leaveOutWorn[0]: is not a text"],
    ["unknown algorithm", (f) => (f[0].item.algorithm = "Greedy"), "[0].item.algorithm: is not one of AStar, Naive, Heuristic"],
    ["formula too long", (f) => (f[0].item.dslSource = "x".repeat(MAX_FORMULA_BYTES + 1)), `[0].item.dslSource: is longer than ${MAX_FORMULA_BYTES} bytes`],
    ["no target function", (f) => delete f[1].item.targetFunction, "[1].item.targetFunction: is not an object"],
    ["name __proto__", (f) => (f[0].name = "__proto__"), "[0].name: \"__proto__\" cannot name a preset"],
  ])("refuses %s", (_what, change, reason) => {
    const file = soundFile();
    change(file);
    expect(presetFileProblem(file, catalogue)).toBe(reason);
  });

  it("refuses a file that is not a list", () => {
    expect(presetFileProblem({ name: "a", item: soundFile()[0]!.item }, catalogue)).toBe("file: is not a list of presets");
  });

  it("refuses a whole file for one bad entry, adds nothing and names the entry and its reason", () => {
    const rec = recordNotifications();
    const store = createPresetStore(() => catalogue);
    store.init(null);
    const file = soundFile();
    (file[1] as any).item.weapon.refine = 9;
    expect(importPresetFile(store, JSON.stringify(file))).toBe(false);
    expect(store.count.value).toBe(0);
    expect(rec.errors).toHaveLength(1);
    expect(rec.errors[0]).toMatch(/^Wrong format: entry 2 \(".+"\): item\.weapon\.refine: 9 is not a whole number from 1 to 5$/);
    expect(rec.log.some((l) => l.includes("[1].item.weapon.refine"))).toBe(true);
    expect(importPresetFile(store, JSON.stringify(soundFile()))).toBe(true);
    expect(store.count.value).toBe(2);
  });
});

describe("preset file import over random malformed files", () => {
  it("either takes every entry or refuses the file with a reason, never throwing or half-importing", () => {
    const outcomes = { taken: 0, refused: 0 };
    for (let seed = 1; seed <= 400; seed++) {
      const next = generator(seed);
      const file: any = soundFile();
      mutate(file, next);
      const text = JSON.stringify(file);
      const rec = recordNotifications();
      const store = createPresetStore(() => catalogue);
      store.init(null);
      const problem = presetFileProblem(JSON.parse(text), catalogue);
      const imported = importPresetFile(store, text);
      expect(imported, `seed ${seed}: ${problem}`).toBe(problem === null);
      outcomes[imported ? "taken" : "refused"]++;
      if (problem === null) {
        expect(store.count.value, `seed ${seed}`).toBe(new Set(file.map((e: any) => e.name)).size);
        expect(rec.errors).toEqual([]);
      } else {
        expect(problem, `seed ${seed}`).toMatch(/^(\[\d\]|file)[.:]/);
        expect(store.count.value, `seed ${seed}`).toBe(0);
        // The message carries the checker's reason, after the entry it names.
        expect(rec.errors).toHaveLength(1);
        expect(rec.errors[0]!.startsWith("Wrong format: "), `seed ${seed}`).toBe(true);
        expect(rec.errors[0]!.endsWith(problem.replace(/^(\[\d+\]\.?|file: )/, "")), `seed ${seed}: ${rec.errors[0]}`).toBe(true);
      }
    }
    // Both outcomes occur, so neither branch above is vacuous.
    expect(outcomes.taken).toBeGreaterThan(20);
    expect(outcomes.refused).toBeGreaterThan(200);
  });
});
