// Runaway work ends with a message saying what to narrow: the search over
// every combination and formula objectives each count their work against a
// budget. Small budgets here stand for the real ones.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>

#include "app/common/run_control.h"
#include "app/optimize_artifacts/search_input.h"
#include "app/optimize_artifacts/totals_evaluator.h"
#include "core/common/error.h"
#include "dsl/compiler.h"
#include "dsl/engine_catalog.h"
#include "dsl/formula_target_function.h"
#include "engine/apps/fixtures.h"

namespace zelo {
namespace {

using apps_testing::hu_tao_request;
using apps_testing::random_pool;

struct SearchFixture {
  std::vector<Artifact> pool;
  std::vector<const Artifact*> refs;
  OptimizeArtifactInterface request = hu_tao_request();
  CharacterSetup setup;
  explicit SearchFixture(std::array<int, 5> per_slot)
      : pool(random_pool(5, per_slot)),
        refs(artifact_refs(pool)),
        setup(build_setup(request.character, request.weapon, request.buffs, ArtifactEffectConfig::all_default())) {}
};

std::string failure(const std::function<void()>& f) {
  try {
    f();
  } catch (const EngineError& e) {
    return e.what();
  }
  return "(no failure)";
}

TEST(WorkBudget, SearchOverEveryCombinationStopsAtItsBudget) {
  // No heads: 4 x 4 x 4 x 4 complete combinations, 1 + 4 + 16 + 64 + 256 +
  // 256 steps of the walk through slots (an empty slot is one step).
  SearchFixture run({4, 4, 4, 4, 0});
  const std::unique_ptr<TargetFunction> objective = build_target_function(
      run.request.target_function, run.setup.character, run.setup.weapon);
  CandidateEvaluator evaluator(run.setup, *objective, StatMinimums{});
  TotalsEvaluator totals(run.setup, *objective, StatMinimums{});
  const SearchInput in{run.refs, evaluator, totals, SetRequirement{}, 10};
  EXPECT_EQ(exhaustive_search(in, 597).size(), 10u);
  EXPECT_EQ(evaluator.evaluations(), 256u);
  const std::string message = failure([&] { exhaustive_search(in, 596); });
  EXPECT_EQ(message,
            "the search over every combination passed 596 combinations: narrow the artifacts (a set requirement, "
            "main-stat filters or fewer artifacts), or give each slot at least one artifact");
}

TEST(WorkBudget, FormulaObjectiveStopsAtItsBudget) {
  SearchFixture run({1, 1, 1, 1, 1});
  // Two declarations and a few instructions: each evaluation costs the same,
  // one unit plus its instructions plus its declarations.
  const std::string source = "prop h = HuTao.hp\nprop a = HuTao.atk\nresult = h + a";
  const auto compiled = dsl::compile(source, dsl::engine_catalog());
  const std::size_t instructions = std::get<dsl::CompiledProgram>(compiled).code.size();
  const std::uint64_t per_evaluation = 1 + instructions + 2 * dsl::kDeclarationCost;

  for (const std::uint64_t evaluations : {1u, 3u}) {
    const auto f = dsl::create_formula_target_function(source, per_evaluation * evaluations);
    CandidateEvaluator e(run.setup, *f, StatMinimums{});
    const double value = e.objective_only(run.refs);
    EXPECT_GT(value, 0);
    for (std::uint64_t i = 1; i < evaluations; ++i) EXPECT_EQ(e.objective_only(run.refs), value);
    EXPECT_EQ(failure([&] { e.objective_only(run.refs); }),
              "the formula objective ran past its work budget after " + std::to_string(evaluations) +
                  " evaluations of 2 declarations and " + std::to_string(instructions) +
                  " instructions: shorten the formula, or narrow the artifacts (a set requirement, main-stat "
                  "filters or fewer artifacts)");
  }
}

TEST(WorkBudget, RunawayWorkStopsWhenCancelled) {
  // The search over every combination is one long walk and a formula can make
  // each evaluation slow: both look at the cancel flag themselves.
  SearchFixture run({12, 12, 12, 12, 0});
  CancelFlag cancel;
  RunControl control;
  control.cancel = &cancel;
  const std::unique_ptr<TargetFunction> objective = build_target_function(
      run.request.target_function, run.setup.character, run.setup.weapon);
  CandidateEvaluator evaluator(run.setup, *objective, StatMinimums{});
  TotalsEvaluator totals(run.setup, *objective, StatMinimums{});
  SearchInput in{run.refs, evaluator, totals, SetRequirement{}, 10};
  in.control = &control;
  EXPECT_EQ(exhaustive_search(in).size(), 10u) << "not cancelled: it runs to the end";
  cancel.cancel();
  EXPECT_EQ(failure([&] { exhaustive_search(in); }), kCancelledMessage);

  CancelFlag formula_cancel;
  const auto f = dsl::create_formula_target_function("prop h = HuTao.hp\nresult = h", dsl::kFormulaWorkBudget, &formula_cancel);
  CandidateEvaluator e(run.setup, *f, StatMinimums{});
  SearchFixture one({1, 1, 1, 1, 1});
  EXPECT_GT(e.objective_only(one.refs), 0);
  formula_cancel.cancel();
  EXPECT_EQ(failure([&] { e.objective_only(one.refs); }), kCancelledMessage);
}

}  // namespace
}  // namespace zelo
