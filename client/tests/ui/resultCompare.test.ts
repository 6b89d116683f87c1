// The plan page's comparison with what is worn now and the results' plot: the worn pieces are
// found by their wearer, each figure equals the page's own with those pieces on it, and the
// differences are those of the shown values.
import { beforeAll, describe, expect, it } from "vitest";
import { toEngineArtifact } from "../../data/artifact/engineForm";
import type { ArtifactRecord } from "../../data/artifact/record";
import type { AttributeNoReactive, ZeloEngine } from "../../data/engine/api";
import { tableOnlyCatalogue } from "../../data/preset/catalogue";
import { defaultSetEffectConfig } from "../../data/preset/setEffectConfig";
import { buildPresetRequest } from "../../data/workers/requests";
import { activeSetEffects } from "../../ui/components/setup/records";
import { damageCompare, difference, panelCompare, signedText, trend, type CompareRow } from "../../ui/pages/calculate/compareRows";
import { damageRows } from "../../ui/pages/calculate/display";
import { changeCharacter, defaultPlanState, liveRecords, presetItemOf, resultIds, type PlanState } from "../../ui/pages/calculate/planState";
import { scatterPoints } from "../../ui/pages/calculate/scatterData";
import { chosenOf, defaultEdits, liveFigures, objectiveOf, recordsWith } from "../../ui/pages/calculate/shownFigures";
import { wearerKeys, wornIds } from "../../ui/pages/calculate/wornArtifacts";
import { SLOW, nodeEngine } from "../engine/engine";

const defaults = defaultSetEffectConfig(tableOnlyCatalogue());

const SUBS = [{ name: "critical", value: 0.07 }, { name: "criticalDamage", value: 0.14 }, { name: "attackPercentage", value: 0.105 }, { name: "lifePercentage", value: 0.152 }];
function piece(id: number, setName: string, position: ArtifactRecord["position"], main: [string, number], equip?: string): ArtifactRecord {
  const normalTags = SUBS.filter((s) => s.name !== main[0]).slice(id % 2, (id % 2) + 3);
  return { setName, position, mainTag: { name: main[0], value: main[1] }, normalTags, level: 20, star: 5, omit: false, id, contentHash: `h${id}`, ...(equip ? { equip } : {}) };
}

describe("the worn pieces", () => {
  const keys = wearerKeys("HuTao", "Hu Tao");
  const records = [
    piece(1, "crimsonWitch", "flower", ["lifeStatic", 4780], "HuTao"),
    piece(2, "crimsonWitch", "feather", ["attackStatic", 311], "胡桃"),
    piece(3, "crimsonWitch", "sand", ["lifePercentage", 0.466], "hu tao"),
    piece(4, "crimsonWitch", "cup", ["fireBonus", 0.466], "Xingqiu"),
    piece(5, "gladiatorFinale", "head", ["critical", 0.311], "HuTao"),
    piece(9, "gladiatorFinale", "head", ["criticalDamage", 0.622], "HuTao"),
  ];

  it.each([
    ["by the wearer each piece came with (engine, Chinese and shown names); the newest of one slot", new Map<number, string>(), [1, 2, 3, -1, 9]],
    ["the import folder's combinations first: a piece filed under another wearer is not worn", new Map([[9, "Xingqiu"], [4, "Hu Tao"]]), [1, 2, 3, 4, 5]],
  ])("%s", (_what, folder, ids) => {
    expect(wornIds(keys, records, folder)).toEqual(ids);
  });

  it("none for a character nobody names", () => {
    expect(wornIds(wearerKeys("Xiao", "Xiao"), records, new Map())).toEqual([-1, -1, -1, -1, -1]);
  });
});

describe("a compared figure's difference", () => {
  const row = (result: number | undefined, current: number | undefined, percent: boolean, digits = 0): CompareRow => ({ label: "x", result, current, percent, digits });
  it.each([
    ["a whole number", row(2100.4, 2000.6, false), 99, "+99", "better"],
    ["percents equal as shown", row(0.3114, 0.3106, true), 0, "0.0%", "same"],
    ["a lower percent", row(0.25, 0.3114, true), -6.1, "-6.1%", "worse"],
    ["objectives equal as shown", row(1234.56, 1234.58, false, 1), 0, "0.0", "same"],
    ["objectives that differ as shown by less than they look", row(1234.56, 1234.54, false, 1), 0.1, "+0.1", "better"],
    ["a higher objective", row(1234.56, 1200, false, 1), 34.6, "+34.6", "better"],
    ["a missing side", row(undefined, 5, false), undefined, "-", "same"],
    ["a side without a number", row(5, Number.NaN, false), undefined, "-", "same"],
  ])("%s", (_what, r, diff, text, direction) => {
    expect(difference(r)).toBe(diff);
    expect(signedText(r)).toBe(text);
    expect(trend(r)).toBe(direction);
  });

  it("damage rows pair by label; a row one side lacks has no difference", () => {
    const dmg = (label: string, e: number) => ({ label, expectation: e, critical: e * 2, nonCritical: e / 2 });
    const rows = damageCompare([dmg("dmg.Pyro", 100), dmg("calcPage.vaporize", 150)], [dmg("dmg.Pyro", 90)]);
    expect(rows.map((r) => [r.label, r.column, r.result, r.current])).toEqual([
      ["dmg.Pyro", "calcPage.expectDmg", 100, 90],
      ["dmg.Pyro", "calcPage.critDmg", 200, 180],
      ["dmg.Pyro", "calcPage.nonCritDmg", 50, 45],
      ["calcPage.vaporize", "calcPage.expectDmg", 150, undefined],
      ["calcPage.vaporize", "calcPage.critDmg", 300, undefined],
      ["calcPage.vaporize", "calcPage.nonCritDmg", 75, undefined],
    ]);
    expect(rows.map(signedText)).toEqual(["+10", "+20", "+5", "-", "-", "-"]);
  });
});

describe("with the engine", () => {
  let engine: ZeloEngine;
  beforeAll(async () => {
    engine = await nodeEngine();
  }, SLOW);

  // Two sets in every slot: 32 combinations, all of them among the results.
  const collection: ArtifactRecord[] = [];
  const MAIN: [ArtifactRecord["position"], [string, number]][] = [
    ["flower", ["lifeStatic", 4780]], ["feather", ["attackStatic", 311]], ["sand", ["lifePercentage", 0.466]],
    ["cup", ["fireBonus", 0.466]], ["head", ["criticalDamage", 0.622]],
  ];
  MAIN.forEach(([slot, main], i) => {
    collection.push(piece(10 + 2 * i, "crimsonWitch", slot, main), piece(11 + 2 * i, "shimenawaReminiscence", slot, main));
  });
  const lookup = (id: number) => collection.find((a) => a.id === id);

  function optimised(): PlanState {
    const s = defaultPlanState(defaults);
    changeCharacter(s, "HuTao");
    s.weapon = { name: "StaffOfHoma", level: "90-", refine: 1, params: "NoConfig" };
    s.skillIndex = 7;
    const request = buildPresetRequest(presetItemOf(s));
    s.results = engine.OptimizeSingleWasm.optimize(request, collection.map(toEngineArtifact));
    s.shownResult = 1;
    s.artifactIds = resultIds(s.results[0]!);
    s.resultConfig = engine.CommonInterface.get_assumed_artifact_config(request.character, request.weapon, request.target_function);
    return s;
  }

  /** The page once `ids` are on it: the set-effect options start again when the active sets change. */
  function pageWith(s: PlanState, ids: number[], shownResult = s.shownResult, find = lookup): PlanState {
    const p: PlanState = { ...s, artifactIds: ids, shownResult };
    const before = activeSetEffects(chosenOf(s.artifactIds, find)).map((e) => e.configKey).join();
    const after = activeSetEffects(chosenOf(ids, find));
    if (after.map((e) => e.configKey).join() !== before) p.setEffectEdits = defaultEdits(after);
    return p;
  }
  const pageFigures = (p: PlanState) => liveFigures(engine, liveRecords(p, chosenOf(p.artifactIds, lookup), defaults));

  it("values every result's pieces at the result's own objective", () => {
    const s = optimised();
    expect(s.results.length).toBe(32);
    for (const r of s.results) expect(objectiveOf(engine, s, chosenOf(resultIds(r), lookup))).toBeCloseTo(r.value, 9);
  }, SLOW);

  it("values worn pieces that fail the minimums and the set requirement all the same", () => {
    const s = optimised();
    const worn = [10, 13, 14, 17, 19];
    const free = objectiveOf(engine, s, chosenOf(worn, lookup));
    s.constraint = { ...s.constraint, setNames: ["gladiatorFinale"], minRecharge: 3 };
    expect(free).toBeGreaterThan(0);
    expect(objectiveOf(engine, s, chosenOf(worn, lookup))).toBe(free);
    expect(objectiveOf(engine, s, [undefined, undefined])).toBeUndefined();
  }, SLOW);

  // Pieces outside the optimised collection: four of Obsidian Codex, whose two- and four-piece
  // bonuses share one option record.
  const codex = MAIN.slice(0, 4).map(([slot, main], i) => piece(30 + i, "ObsidianCodex", slot, main));
  const lookup2 = (id: number) => lookup(id) ?? codex.find((a) => a.id === id);
  const FOUR_WITCH = [10, 12, 14, 16, 19];
  const TWO_WITCH = [11, 13, 15, 16, 18];
  const pyro = (p: AttributeNoReactive) => Object.values(p.bonus_pyro).reduce((x, y) => x + y, 0);

  it.each([
    ["four Witch pieces as on the page: its edited stacks stay", [10, 12, 14, 17, 18], { config_crimson_witch_of_flames: { level: 2 } }, FOUR_WITCH, true],
    ["two Codex pieces where the page has four: the options start again", [30, 31, 32, 33, 18], { config_obsidian_codex: { set2_rate: 1, set4_rate: 1 } }, [30, 31, 14, 16, 19], false],
  ])("gives the page's own panel and damage for worn pieces: %s", (_what, onPage, edits, worn, kept) => {
    const s = optimised();
    s.figuresUse = "page";
    s.artifactIds = onPage;
    s.setEffectEdits = edits;
    const figures = (p: PlanState) => {
      const f = liveFigures(engine, liveRecords(p, chosenOf(p.artifactIds, lookup2), defaults));
      return { attribute: f.attribute, damage: damageRows(f.analysis) };
    };
    const r = liveFigures(engine, recordsWith(s, worn, lookup2, defaults));
    const compared = { attribute: r.attribute, damage: damageRows(r.analysis) };
    const p = pageWith(s, worn, s.shownResult, lookup2);
    expect(compared).toEqual(figures(p));
    // The edits make a difference, and are applied exactly when the page would keep them.
    const withEdits = figures({ ...s, artifactIds: worn });
    const without = figures({ ...s, artifactIds: worn, setEffectEdits: {} });
    expect(withEdits).not.toEqual(without);
    expect(compared).toEqual(kept ? withEdits : without);
  }, SLOW);

  it("gives the shown result's figures with the optimisation's set effects, and differences against the worn pieces", () => {
    const s = optimised();
    const shown = resultIds(s.results[0]!);
    const a = liveFigures(engine, recordsWith(s, shown, lookup, defaults, 1));
    const page = pageFigures(s);
    expect(a.attribute).toEqual(page.attribute);
    expect(damageRows(a.analysis)).toEqual(damageRows(page.analysis));
    const b = liveFigures(engine, recordsWith(s, TWO_WITCH, lookup, defaults));
    const rows = [...panelCompare(a.attribute, b.attribute), ...damageCompare(damageRows(a.analysis), damageRows(b.analysis))];
    expect(rows.filter((r) => trend(r) !== "same").length).toBeGreaterThan(2);
    expect(objectiveOf(engine, s, chosenOf(shown, lookup))! > objectiveOf(engine, s, chosenOf(TWO_WITCH, lookup))!).toBe(true);
  }, SLOW);

  it("plots each result's objective against the panel the page shows once that result is chosen", () => {
    const s = optimised();
    s.figuresUse = "result";
    const panels = s.results.map((r, i) => liveFigures(engine, recordsWith(s, resultIds(r), lookup, defaults, i + 1)).attribute);
    const points = scatterPoints(s.results, panels, "bonus_pyro");
    expect(points.map((p) => p.result)).toEqual(s.results.map((_r, i) => i + 1));
    points.forEach((p, i) => {
      expect(p.x).toBe(pyro(pageFigures(pageWith(s, resultIds(s.results[i]!), i + 1)).attribute));
      expect(p.y).toBe(s.results[i]!.value);
    });
    expect(new Set(points.map((p) => p.x)).size).toBeGreaterThan(1);
    expect(() => scatterPoints(s.results, panels.slice(1), "critical")).toThrow(/32 results but 31 panels/);
  }, SLOW);
});
