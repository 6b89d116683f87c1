// Formula objectives through the operations: a formula that restates a
// built-in target function must optimise exactly like it, its failures must
// reach the caller, and the operations that always use the built-in function
// must not look at the formula.
#include <gtest/gtest.h>

#include <string>

#include "api/operations.h"
#include "core/common/error.h"

namespace zelo {
namespace {

// HuTaoDefault with a vaporize rate of 0.5 and no melt, written as a formula.
constexpr const char* kHuTaoFormula =
    "v = 0.5 m = 0\n"
    "dmg d = HuTao.Charged({after_e: true})\n"
    "result = d.normal.e * max(1 - v - m, 0) + v * d.v.e + m * d.m.e\n";

Json hu_tao() {
  return {{"name", "HuTao"}, {"level", 90}, {"ascend", false}, {"constellation", 1},
          {"skill1", 9},     {"skill2", 9},  {"skill3", 9},      {"params", {{"HuTao", {{"le_50", true}}}}}};
}
Json homa() {
  return {{"name", "StaffOfHoma"}, {"level", 90}, {"ascend", false}, {"refine", 1},
          {"params", {{"StaffOfHoma", {{"be50_rate", 1.0}}}}}};
}
Json built_in() {
  return {{"name", "HuTaoDefault"}, {"params", {{"HuTaoDefault", {{"vaporize_rate", 0.5}, {"melt_rate", 0.0}}}}}};
}
Json formula(const std::string& source) {
  Json t = built_in();
  t["use_dsl"] = true;
  t["dsl_source"] = source;
  return t;
}

Json piece(int id, const char* set, const char* slot, const char* main, double value,
           std::initializer_list<Json> subs) {
  // Pushed one by one: a braced list of pairs would become a JSON object.
  Json sub_stats = Json::array();
  for (const Json& s : subs) sub_stats.push_back(s);
  return {{"set_name", set}, {"slot", slot}, {"level", 20}, {"star", 5},
          {"main_stat", Json::array({main, value})}, {"sub_stats", sub_stats}, {"id", id}};
}
Json sub(const char* stat, double v) { return Json::array({stat, v}); }

// Three pieces a slot whose order under HuTao's objective is not obvious:
// HP against crit against mastery, two sets so that set bonuses count too.
// No set here has a condition, so every set-effect configuration agrees.
Json pool() {
  const char* g = "GladiatorsFinale";
  const char* w = "WanderersTroupe";
  return Json::array({
      piece(1, g, "Flower", "HPFixed", 4780, {sub("CriticalRate", 0.10), sub("ElementalMastery", 40)}),
      piece(2, w, "Flower", "HPFixed", 4780, {sub("CriticalDamage", 0.21), sub("HPPercentage", 0.05)}),
      piece(3, w, "Flower", "HPFixed", 4780, {sub("ElementalMastery", 80), sub("ATKFixed", 30)}),
      piece(4, g, "Feather", "ATKFixed", 311, {sub("CriticalDamage", 0.14), sub("HPPercentage", 0.10)}),
      piece(5, w, "Feather", "ATKFixed", 311, {sub("CriticalRate", 0.07), sub("CriticalDamage", 0.07)}),
      piece(6, g, "Feather", "ATKFixed", 311, {sub("ElementalMastery", 60), sub("HPFixed", 500)}),
      piece(7, g, "Sand", "HPPercentage", 0.466, {sub("CriticalRate", 0.06)}),
      piece(8, w, "Sand", "ElementalMastery", 187, {sub("CriticalDamage", 0.12)}),
      piece(9, w, "Sand", "ATKPercentage", 0.466, {sub("CriticalRate", 0.10)}),
      piece(10, g, "Goblet", "PyroBonus", 0.466, {sub("HPFixed", 300)}),
      piece(11, w, "Goblet", "HPPercentage", 0.466, {sub("CriticalRate", 0.14)}),
      piece(12, w, "Goblet", "PyroBonus", 0.466, {sub("ElementalMastery", 20)}),
      piece(13, g, "Head", "CriticalRate", 0.311, {sub("CriticalDamage", 0.2)}),
      piece(14, w, "Head", "CriticalDamage", 0.622, {sub("CriticalRate", 0.05)}),
      piece(15, g, "Head", "HPPercentage", 0.466, {sub("CriticalRate", 0.15), sub("CriticalDamage", 0.15)}),
  });
}

// One piece a slot, what a character wears: the set-up bonus per stat reads.
Json worn() {
  Json out = Json::array();
  for (const char* slot : {"Flower", "Feather", "Sand", "Goblet", "Head"})
    for (const Json& a : pool())
      if (a["slot"] == slot) {
        out.push_back(a);
        break;
      }
  return out;
}

Json optimize_request(const Json& tf, const char* algorithm) {
  return {{"character", hu_tao()}, {"weapon", homa()},       {"target_function", tf},
          {"buffs", Json::array()}, {"constraint", nullptr}, {"algorithm", algorithm}};
}

Json call(const char* op, const Json& args) { return parse_json(call_operation_text(op, args.dump())); }

std::string failure_of(const char* op, const Json& args) {
  try {
    call_operation_text(op, args.dump());
  } catch (const EngineError& e) {
    return e.what();
  }
  return "(no failure)";
}

void expect_same_ranking(const Json& expected, const Json& actual) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    for (const char* slot : {"flower", "feather", "sand", "goblet", "head"})
      EXPECT_EQ(actual[i][slot], expected[i][slot]) << "entry " << i << " " << slot;
    EXPECT_DOUBLE_EQ(actual[i]["value"].get<double>(), expected[i]["value"].get<double>()) << "entry " << i;
    EXPECT_DOUBLE_EQ(actual[i]["ratio"].get<double>(), expected[i]["ratio"].get<double>()) << "entry " << i;
  }
}

TEST(FormulaObjective, OptimizesLikeTheBuiltInFunction) {
  for (const char* algorithm : {"AStar", "Naive"}) {
    SCOPED_TRACE(algorithm);
    const Json expected = call("OptimizeSingleWasm.optimize", Json::array({optimize_request(built_in(), algorithm), pool()}));
    const Json actual =
        call("OptimizeSingleWasm.optimize", Json::array({optimize_request(formula(kHuTaoFormula), algorithm), pool()}));
    ASSERT_GE(expected.size(), 10u);
    expect_same_ranking(expected, actual);
  }
  // The formula really is the objective: another formula ranks otherwise.
  const Json hp = call("OptimizeSingleWasm.optimize",
                       Json::array({optimize_request(formula("prop h = HuTao.hp result = h"), "AStar"), pool()}));
  EXPECT_EQ(hp[0]["head"], 15);
  EXPECT_EQ(hp[0]["goblet"], 11);
  EXPECT_EQ(hp[0]["sand"], 7);
}

TEST(FormulaObjective, FormulaLeftToTheMachineOptimizesAlike) {
  // Printing a damage fails after `result` is set, which keeps this formula
  // on the machine, and its search judges every set bonus as possibly read:
  // the same ranking still.
  const std::string machine_only = std::string(kHuTaoFormula) + "print(d)\n";
  for (const char* algorithm : {"AStar", "Naive"}) {
    SCOPED_TRACE(algorithm);
    const Json expected = call("OptimizeSingleWasm.optimize", Json::array({optimize_request(built_in(), algorithm), pool()}));
    const Json actual =
        call("OptimizeSingleWasm.optimize", Json::array({optimize_request(formula(machine_only), algorithm), pool()}));
    ASSERT_GE(expected.size(), 10u);
    expect_same_ranking(expected, actual);
  }
}

TEST(FormulaObjective, BonusPerStatLikeTheBuiltInFunction) {
  Json input = {{"character", hu_tao()}, {"weapon", homa()}, {"buffs", Json::array()}, {"artifacts", worn()},
                {"tf", built_in()}};
  const Json expected = call("BonusPerStat.bonus_per_stat", Json::array({input}));
  input["tf"] = formula(kHuTaoFormula);
  const Json actual = call("BonusPerStat.bonus_per_stat", Json::array({input}));
  ASSERT_EQ(actual.size(), expected.size());
  std::size_t figures = 0;
  for (const auto& [field, values] : expected.items()) {
    ASSERT_EQ(actual[field].size(), values.size()) << field;
    for (std::size_t i = 0; i < values.size(); ++i, ++figures)
      EXPECT_DOUBLE_EQ(actual[field][i].get<double>(), values[i].get<double>()) << field << " " << i;
  }
  EXPECT_GT(figures, 0u);
}

TEST(FormulaObjective, FailuresReachTheCaller) {
  struct Case {
    Json tf;
    const char* message;
  };
  Json no_source = built_in();
  no_source["use_dsl"] = true;
  const Case cases[] = {
      {formula("dmg d = HuTao.Charged\nresult = 1 / 0"), "at 2:14: divide by zero"},
      {formula("dmg d = Nobody.E1"), "at 1:9: character name `Nobody` not found"},
      {formula(""), "at 1:1: cannot parse source"},
      {formula("x = 1"), "the formula must leave a number in `result`, found nothing"},
      {formula("result = 1 < 2"), "the formula must leave a number in `result`, found bool"},
      {formula("result = y"),
       "the formula must leave a number in `result`, found nothing (Runtime Error: cannot load name `y`, NameNotFound)"},
      {no_source, "the formula target function needs `dsl_source`"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(failure_of("OptimizeSingleWasm.optimize", Json::array({optimize_request(c.tf, "AStar"), pool()})),
              c.message);
    const Json input = {{"character", hu_tao()}, {"weapon", homa()}, {"buffs", Json::array()},
                        {"artifacts", worn()},   {"tf", c.tf}};
    EXPECT_EQ(failure_of("BonusPerStat.bonus_per_stat", Json::array({input})), c.message);
  }
  // A formula gives no hints, which the heuristic search needs.
  EXPECT_EQ(failure_of("OptimizeSingleWasm.optimize",
                       Json::array({optimize_request(formula(kHuTaoFormula), "Heuristic"), pool()})),
            "not implemented");
}

TEST(FormulaObjective, OtherOperationsUseTheNamedFunction) {
  // A formula that would fail at once: these operations must not compile it.
  auto with_broken_formula = [](Json tf) {
    tf["use_dsl"] = true;
    tf["dsl_source"] = "x = 1 / 0";
    return tf;
  };
  // Ranking needs a hint, which only a few built-in functions carry.
  const Json skirk = {{"name", "Skirk"}, {"level", 90}, {"ascend", false}, {"constellation", 0}, {"skill1", 9},
                      {"skill2", 9}, {"skill3", 9},
                      {"params", {{"Skirk", {{"death_crossing_stacks", 0}, {"team_has_hydro_cryo", false}}}}}};
  const Json sword = {{"name", "FavoniusSword"}, {"level", 90}, {"ascend", false}, {"refine", 1}, {"params", "NoConfig"}};
  const Json skirk_tf = {{"name", "SkirkDefault"}, {"params", "NoConfig"}};
  const Json rank_builtin =
      call("CommonInterface.get_artifacts_rank_by_character", Json::array({skirk, sword, skirk_tf, pool()}));
  const Json rank_formula = call("CommonInterface.get_artifacts_rank_by_character",
                                 Json::array({skirk, sword, with_broken_formula(skirk_tf), pool()}));
  EXPECT_EQ(rank_builtin.size(), pool().size());
  EXPECT_EQ(rank_formula, rank_builtin);

  const Json max_atk = {{"name", "MaxATK"}, {"params", "NoConfig"}};
  auto best_set = [&](const Json& tf) {
    return call("CalcArtifactBestSet.calc_artifact_best_set",
                Json::array({{{"character", hu_tao()}, {"weapon", homa()}, {"target_function", tf}}}));
  };
  // The best-set search samples, so only its success is compared: compiling
  // the formula would have failed the call.
  EXPECT_FALSE(best_set(with_broken_formula(max_atk)).empty());

  Json member = optimize_request(built_in(), "AStar");
  const Json hyper = {{"mva_step", 5}, {"work_space", 10}, {"max_re_optimize", 5}, {"max_search", 1000}, {"count", 3}};
  auto team = [&](const Json& tf) {
    member["target_function"] = tf;
    const Json request = {{"single_interfaces", Json::array({member})}, {"weights", Json::array({1})},
                          {"hyper_param", hyper}};
    return call("TeamOptimizationWasm.optimize_team2", Json::array({request, pool()}));
  };
  const Json team_builtin = team(built_in());
  EXPECT_FALSE(team_builtin["artifacts"].empty());
  EXPECT_EQ(team(with_broken_formula(built_in())), team_builtin);
}

TEST(FormulaObjective, NonFiniteResultsFailOnEverySearchPath) {
  // NaN and the infinities cannot be ranked: every search fails with the
  // formula's own error instead of listing null values or nothing at all.
  struct Case {
    const char* source;
    const char* found;
  };
  const Case cases[] = {
      {"result = min()", "infinity"},
      {"result = max()", "-infinity"},
      {"result = min() + max()", "NaN"},
      {"prop h = HuTao.hp\nresult = h ^ 1000", "infinity"},
  };
  Json without_heads = Json::array();
  for (const Json& a : pool())
    if (a["slot"] != "Head") without_heads.push_back(a);
  for (const Case& c : cases) {
    const std::string message = std::string("the formula must leave a number in `result`, found ") + c.found;
    // AStar and Naive over full slots; a slot without artifacts takes the
    // search over every combination.
    for (const char* algorithm : {"AStar", "Naive"})
      for (const Json& artifacts : {pool(), without_heads})
        EXPECT_EQ(failure_of("OptimizeSingleWasm.optimize",
                             Json::array({optimize_request(formula(c.source), algorithm), artifacts})),
                  message)
            << c.source << " " << algorithm << " " << artifacts.size();
    const Json input = {{"character", hu_tao()}, {"weapon", homa()}, {"buffs", Json::array()},
                        {"artifacts", worn()},   {"tf", formula(c.source)}};
    EXPECT_EQ(failure_of("BonusPerStat.bonus_per_stat", Json::array({input})), message) << c.source;
  }
}

}  // namespace
}  // namespace zelo
