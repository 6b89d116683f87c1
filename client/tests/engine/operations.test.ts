// Every operation through the wrapper, on one instance: the results have the
// shapes of the engine records, as plain JS values, and agree with the request.
import { beforeAll, describe, expect, it } from "vitest";
import { ENGINE_NAMESPACES, type ZeloEngine } from "../../data/engine/api";
import { engineFromModule } from "../../data/engine/loader";
import { nodeEngine, SLOW } from "./engine";
import { artifactPool, calculatorRequest, exampleArtifacts, hutaoDefault, optimizeRequest, rankingSetup } from "./fixtures";

let engine: ZeloEngine;
beforeAll(async () => {
  engine = await nodeEngine();
}, SLOW);

const isPlainObject = (v: unknown) => typeof v === "object" && v !== null && Object.getPrototypeOf(v) === Object.prototype;
const sum = (m: Record<string, number>) => Object.values(m).reduce((a, b) => a + b, 0);

function expectNumberMap(m: unknown) {
  expect(isPlainObject(m)).toBe(true);
  for (const v of Object.values(m as object)) expect(Number.isFinite(v)).toBe(true);
}

const ANALYSIS_MAPS = [
  "atk", "atk_ratio", "hp", "hp_ratio", "def", "def_ratio", "em", "em_ratio", "extra_damage", "bonus", "critical",
  "critical_damage", "melt_enhance", "vaporize_enhance", "healing_bonus", "shield_strength", "spread_compose",
  "aggravate_compose", "def_minus", "def_penetration", "res_minus", "lunar_base", "lunar_elevate",
] as const;

const PANEL_MAPS = [
  "atk", "def", "hp", "healing_bonus", "elemental_mastery", "recharge", "shield_strength", "critical",
  "critical_damage", "bonus_electro", "bonus_pyro", "bonus_anemo", "bonus_cryo", "bonus_geo", "bonus_hydro",
  "bonus_dendro", "bonus_physical",
] as const;

/** The sum of one stat over the pieces, main and sub stats. */
function artifactStat(stat: string): number {
  let total = 0;
  for (const a of exampleArtifacts()) {
    if (a.main_stat[0] === stat) total += a.main_stat[1];
    for (const [s, v] of a.sub_stats) if (s === stat) total += v;
  }
  return total;
}

describe("CalculatorInterface", () => {
  it("get_damage_analysis: maps as plain objects, the hit's own element, reactions of a Pyro hit", () => {
    const a = engine.CalculatorInterface.get_damage_analysis(calculatorRequest(), null);
    expect(Object.keys(a).sort()).toEqual(
      [...ANALYSIS_MAPS, "element", "is_heal", "is_shield", "lunar", "normal", "melt", "vaporize", "spread", "aggravate"].sort(),
    );
    for (const k of ANALYSIS_MAPS) expectNumberMap(a[k]);
    expect(a.element).toBe("Pyro");
    expect(a.normal.non_critical).toBeGreaterThan(0);
    expect(a.normal.expectation).toBeGreaterThan(a.normal.non_critical);
    expect(a.normal.critical).toBeGreaterThan(a.normal.expectation);
    // Pyro melts and vaporizes; spread and aggravate are Dendro and Electro reactions.
    expect(a.vaporize!.expectation).toBeGreaterThan(a.normal.expectation);
    expect(a.melt!.expectation).toBeGreaterThan(a.vaporize!.expectation);
  });

  it("get_damage_analysis: an infusion left out is the same as null", () => {
    const request = calculatorRequest();
    const withNull = engine.CalculatorInterface.get_damage_analysis(request, null);
    const analyse = engine.CalculatorInterface.get_damage_analysis as (...args: unknown[]) => unknown;
    expect(analyse(request)).toEqual(withNull);
  });

  it("get_transformative_damage: the reactions' figures and a release method", () => {
    const t = engine.CalculatorInterface.get_transformative_damage(calculatorRequest());
    expect(Object.keys(t)).toHaveLength(17);
    for (const v of Object.values(t)) {
      // The Lunar reactions' own contributions carry crit, non-crit and expectation.
      if (typeof v === "object") for (const x of [v.critical, v.non_critical, v.expectation]) expect(Number.isFinite(x)).toBe(true);
      else expect(Number.isFinite(v)).toBe(true);
    }
    expect(t.lunar_charged_strike).toBe(t.lunar_charged.expectation);
    // HuTao's mastery is all from the pieces: every reaction does some damage.
    expect(t.overload).toBeGreaterThan(0);
    expect(t.swirl_pyro).toBeGreaterThan(0);
    expect(typeof t.free).toBe("function");
    t.free!();
  });
});

describe("CommonInterface", () => {
  it("get_attribute: seventeen maps; crit rate is the base 5 % plus the pieces' crit rate", () => {
    const { character, weapon, buffs, artifacts } = calculatorRequest();
    const panel = engine.CommonInterface.get_attribute({ character, weapon, buffs, artifacts });
    expect(Object.keys(panel).sort()).toEqual([...PANEL_MAPS].sort());
    for (const k of PANEL_MAPS) expectNumberMap(panel[k]);
    expect(sum(panel.critical)).toBeCloseTo(0.05 + artifactStat("CriticalRate"), 9);
    expect(sum(panel.elemental_mastery)).toBeCloseTo(artifactStat("ElementalMastery"), 9);
  });

  it("get_artifacts_rank_by_character: every piece once, ids as numbers, best first", () => {
    const { character, weapon, tf } = rankingSetup();
    const pool = artifactPool(3);
    const ranked = engine.CommonInterface.get_artifacts_rank_by_character(character, weapon, tf, pool);
    expect(ranked.map(([id]) => id).sort((x, y) => x - y)).toEqual(pool.map((a) => a.id));
    for (const [id, score] of ranked) {
      expect(typeof id).toBe("number");
      expect(Number.isFinite(score)).toBe(true);
    }
    for (let i = 1; i < ranked.length; i++) expect(ranked[i - 1]![1]).toBeGreaterThanOrEqual(ranked[i]![1]);
  });

  it("get_artifacts_rank_by_character: a target function without a hint cannot rank", () => {
    const { character, weapon } = calculatorRequest();
    expect(() => engine.CommonInterface.get_artifacts_rank_by_character(character, weapon, hutaoDefault, artifactPool(1)))
      .toThrow("not implemented");
  });
});

describe("optimizers", () => {
  it("optimize: best first, ratios to the best, every slot id a piece of that slot", () => {
    const pool = artifactPool(3);
    const slotOf = new Map(pool.map((a) => [a.id, a.slot.toLowerCase()]));
    const results = engine.OptimizeSingleWasm.optimize(optimizeRequest(), pool);
    expect(results.length).toBeGreaterThan(1);
    expect(results.length).toBeLessThanOrEqual(100);
    // The example's own pieces are the strongest copies: they win.
    expect([results[0]!.flower, results[0]!.feather, results[0]!.sand, results[0]!.goblet, results[0]!.head]).toEqual(
      [1, 4, 7, 10, 13],
    );
    const best = results[0]!.value;
    results.forEach((r, i) => {
      expect(r.ratio).toBeCloseTo(r.value / best, 12);
      if (i > 0) expect(results[i - 1]!.value).toBeGreaterThanOrEqual(r.value);
      for (const slot of ["flower", "feather", "sand", "goblet", "head"] as const) {
        expect(slotOf.get(r[slot]!)).toBe(slot);
      }
    });
  }, SLOW);

  it("optimize_team2: one entry per member, no piece worn twice in a solution", () => {
    const pool = artifactPool(3);
    const maxAtk = optimizeRequest({ name: "MaxATK", params: "NoConfig" });
    const result = engine.TeamOptimizationWasm.optimize_team2(
      {
        single_interfaces: [optimizeRequest(), maxAtk],
        weights: [1, 0.5],
        hyper_param: { mva_step: 5, work_space: 1000, max_re_optimize: 5, max_search: 1000000, count: 1000 },
      },
      pool,
    );
    expect(result.artifacts.length).toBeGreaterThan(0);
    for (const team of result.artifacts) {
      expect(team).toHaveLength(2);
      const worn = team.flatMap((m) => [m.flower, m.feather, m.sand, m.goblet, m.head]).filter((id) => id !== undefined);
      expect(new Set(worn).size).toBe(worn.length);
      for (const id of worn) expect(typeof id).toBe("number");
    }
  }, SLOW);

  it("calc_artifact_best_set: set types as tagged values, three main stats, worst first", () => {
    const { character, weapon } = calculatorRequest();
    // An attack-only objective keeps the search small: few useful main stats.
    const maxAtk = { name: "MaxATK", params: "NoConfig" as const };
    const entries = engine.CalcArtifactBestSet.calc_artifact_best_set({ character, weapon, target_function: maxAtk });
    expect(entries.length).toBeGreaterThan(0);
    for (const e of entries) {
      expect(isPlainObject(e.set_type)).toBe(true);
      expect(Object.keys(e.set_type)).toHaveLength(1);
      // HuTao's skill turns HP into attack: only those two raise it.
      expect(e.stats).toHaveLength(3);
      for (const stat of e.stats) expect(["ATKPercentage", "HPPercentage"]).toContain(stat);
    }
    for (let i = 1; i < entries.length; i++) expect(entries[i - 1]!.value).toBeLessThanOrEqual(entries[i]!.value);
  }, SLOW);
});

describe("PotentialInterface, BonusPerStat, DSLInterface", () => {
  it("get_potential: one [id, potential] pair per piece, best first", () => {
    const pool = artifactPool(2).map((a, i) => ({ ...a, level: i % 2 === 0 ? 20 : 8 }));
    const config = {
      ArtifactEff: Object.fromEntries(
        ["atk", "atk_p", "hp", "hp_p", "def", "def_p", "critical", "critical_damage", "elemental_mastery", "recharge"]
          .flatMap((s) => [[`${s}_use`, s.startsWith("critical")], [`${s}_weight`, 1]]),
      ) as Record<string, boolean | number>,
    };
    const ranked = engine.PotentialInterface.get_potential(pool, { name: "ArtifactEff", config });
    expect(ranked.map(([id]) => id).sort((x, y) => x - y)).toEqual(pool.map((a) => a.id));
    for (let i = 1; i < ranked.length; i++) expect(ranked[i - 1]![1]).toBeGreaterThanOrEqual(ranked[i]![1]);
  }, SLOW);

  it("bonus_per_stat: ten lists of numbers", () => {
    const { character, weapon, buffs, artifacts } = calculatorRequest();
    const out = engine.BonusPerStat.bonus_per_stat({ character, weapon, buffs, artifacts, tf: hutaoDefault });
    expect(Object.keys(out).sort()).toEqual(
      ["atk", "atk_percentage", "def", "def_percentage", "hp", "hp_percentage", "critical_rate", "critical_damage",
        "recharge", "elemental_mastery"].sort(),
    );
    for (const list of Object.values(out)) {
      expect(Array.isArray(list)).toBe(true);
      for (const v of list) expect(Number.isFinite(v)).toBe(true);
    }
  }, SLOW);

  it.each([
    ["print(1 + 2)", { is_error: false, error_msg: "", output: "ZELO: 3\n" }],
    ["print(1, true)", { is_error: false, error_msg: "", output: "ZELO: 1\nZELO: true\n" }],
  ])("run %j prints its lines", (source, expected) => {
    const { character, weapon, buffs, artifacts } = calculatorRequest();
    expect(engine.DSLInterface.run(source, { character, weapon, buffs }, artifacts)).toEqual(expected);
  });

  it("run: chains of one operator of 501 and 100,000 terms compile and run on the module's stack", () => {
    const { character, weapon, buffs, artifacts } = calculatorRequest();
    const sum = (n: number) => `x = 1 print(1${"+x".repeat(n - 1)})`;
    for (const n of [501, 100_000]) {
      expect(engine.DSLInterface.run(sum(n), { character, weapon, buffs }, artifacts)).toEqual({ is_error: false, error_msg: "", output: `ZELO: ${n}\n` });
    }
    const deep = engine.DSLInterface.run(`print(${"(".repeat(200)}1${")".repeat(200)})`, { character, weapon, buffs }, artifacts);
    expect(deep.is_error).toBe(true);
    expect(deep.error_msg).toContain("expression nested too deeply");
  });

  it("run: a formula that fails comes back as a value, not a thrown error", () => {
    const { character, weapon, buffs, artifacts } = calculatorRequest();
    const r = engine.DSLInterface.run("print(1) print(select(1, 2, 3))", { character, weapon, buffs }, artifacts);
    expect(r.is_error).toBe(true);
    expect(r.error_msg).toContain("Runtime Error");
    expect(r.output).toBe("");
  });
});

describe("the module as the data layer loads it", () => {
  it("exports loadEngine only; its engine has the eight namespaces and passes the loader's check", async () => {
    const mod = await import("../../engine/index");
    expect(Object.keys(mod)).toEqual(["loadEngine"]);
    const checked = await engineFromModule({ loadEngine: () => Promise.resolve(engine) });
    expect(Object.keys(checked).sort()).toEqual([...ENGINE_NAMESPACES].sort());
    const operations = Object.entries(checked).flatMap(([n, ops]) => Object.keys(ops as object).map((o) => `${n}.${o}`));
    expect(operations).toHaveLength(14);
  });
});
