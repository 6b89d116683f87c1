// The page's records, built from the catalogue's defaults, are accepted by the real engine for
// every character, skill entry, weapon, buff and target function.
import { beforeAll, describe, expect, it } from "vitest";
import type { ZeloEngine } from "../../data/engine/api";
import { tableOnlyCatalogue } from "../../data/preset/catalogue";
import { defaultSetEffectConfig } from "../../data/preset/setEffectConfig";
import { buffsRecord, characterRecord, defaultConfig, weaponRecord } from "../../ui/components/setup/records";
import { buffData, characterData, targetFunctionData, weaponData } from "../../ui/meta";
import {
  changeCharacter,
  changeTargetFunction,
  changeWeapon,
  defaultPlanState,
  liveRecords,
  targetFunctionRecord,
} from "../../ui/pages/calculate/planState";
import { SLOW, nodeEngine } from "../engine/engine";

let engine: ZeloEngine;
const defaults = defaultSetEffectConfig(tableOnlyCatalogue());
const fresh = () => defaultPlanState(defaults);

beforeAll(async () => {
  engine = await nodeEngine();
}, SLOW);

describe("live calls over the whole catalogue", () => {
  it("every character's every damage entry, with its defaults", () => {
    const failures: string[] = [];
    for (const c of Object.values(characterData)) {
      const s = fresh();
      changeCharacter(s, c.name);
      for (const entry of [...c.skillMap1, ...c.skillMap2, ...c.skillMap3]) {
        s.skillIndex = entry.index;
        try {
          const r = liveRecords(s, [], defaults);
          const a = engine.CalculatorInterface.get_damage_analysis(r.calculator, null);
          expect(Number.isFinite(a.normal.expectation)).toBe(true);
        } catch (e) {
          failures.push(`${c.name} #${entry.index}: ${String(e)}`);
        }
      }
      try {
        const r = liveRecords(s, [], defaults);
        engine.CommonInterface.get_attribute(r.attribute);
        const t = engine.CalculatorInterface.get_transformative_damage(r.calculator);
        t.free?.();
      } catch (e) {
        failures.push(`${c.name} panel: ${String(e)}`);
      }
    }
    expect(failures).toEqual([]);
  }, SLOW);

  it("every weapon of the character's type and every buff, with their defaults", () => {
    const failures: string[] = [];
    const s = fresh();
    for (const w of Object.values(weaponData)) {
      const owner = Object.values(characterData).find((c) => c.weapon === w.type);
      if (!owner) continue;
      changeCharacter(s, owner.name);
      changeWeapon(s, w.name);
      try {
        engine.CommonInterface.get_attribute(liveRecords(s, [], defaults).attribute);
      } catch (e) {
        failures.push(`${w.name}: ${String(e)}`);
      }
    }
    const t = fresh();
    t.buffs = Object.values(buffData).map((b, i) => ({ id: i, name: b.name, config: defaultConfig(b.name, b.config), lock: false }));
    try {
      engine.CommonInterface.get_attribute(liveRecords(t, [], defaults).attribute);
    } catch (e) {
      failures.push(`buffs: ${String(e)}`);
    }
    expect(failures).toEqual([]);
  }, SLOW);

  it("the gain curve for every target function with its defaults, on its own character", () => {
    const failures: string[] = [];
    const worthNothing: string[] = [];
    for (const f of Object.values(targetFunctionData)) {
      const s = fresh();
      if (f.for !== "common" && characterData[f.for]) changeCharacter(s, f.for);
      changeTargetFunction(s, f.name);
      try {
        const out = engine.BonusPerStat.bonus_per_stat({
          character: characterRecord(s.character),
          weapon: weaponRecord(s.weapon),
          artifacts: [],
          tf: targetFunctionRecord(s),
          buffs: buffsRecord(s.buffs),
          artifacts_config: defaults,
        });
        expect(Object.keys(out)).toContain("atk");
      } catch (e) {
        // An objective worth 0 has no gain to share out: the engine says so rather than divide by it.
        if (String(e).includes("the objective is 0 for this set-up")) worthNothing.push(f.name);
        else failures.push(`${f.name}: ${String(e)}`);
      }
    }
    expect(failures).toEqual([]);
    // With nothing worn only mastery objectives of characters who carry none are worth 0.
    expect(worthNothing.sort()).toEqual(["MaxEM", "SucroseDefault"]);
  }, SLOW);
});
