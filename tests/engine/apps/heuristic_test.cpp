// The hint filter and the "Heuristic" search, with a test double for a
// target function that carries an optimization hint.
#include <gtest/gtest.h>

#include <set>

#include "app/optimize_artifacts/hint_filter.h"
#include "app/optimize_artifacts/totals_evaluator.h"
#include "app/optimize_artifacts/optimize_single.h"
#include "core/common/error.h"
#include "engine/apps/fixtures.h"

namespace zelo {
namespace {

using namespace apps_testing;
using S = ArtifactSlotName;
using Set = ArtifactSetName;

// Test double: total ATK as objective, with a hint valuing ATK% and crit,
// recommending Gladiator's Finale and calling Crimson Witch very critical.
class HintedAtkTestDouble final : public TargetFunction {
 public:
  // The sets and main stats here decide the expected results in the filter cases below; changing
  // one means working through those cases again.
  OptimizationHint optimization_hint() const override {
    OptimizationHint h;
    h.weights[1] = 1;  // ATK%
    h.weights[8] = 1;  // crit rate
    h.weights[9] = 1;  // crit damage
    h.sand_main_stats = {StatName::ATKPercentage};
    h.goblet_main_stats = {StatName::PyroBonus};
    h.head_main_stats = {StatName::CriticalRate, StatName::CriticalDamage};
    h.recommended_sets = std::vector<Set>{Set::GladiatorsFinale};
    h.very_critical_sets = std::vector<Set>{Set::CrimsonWitchOfFlames};
    return h;
  }
  // Ignores the context and reads only the graph, so a combination's value depends on nothing but
  // total attack.
  double objective(SimpleGraph& g, const TargetFunctionContext&) const override { return g.total_atk(); }
};

// One piece with the verdict expected of it; what labels the failure message.
struct FilterCase {
  const char* what;
  Artifact artifact;
  bool kept;
};

// ATK% sands whose weighted roll count is 0.058-ths of their main value: the
// group's best scores 10.
Artifact atk_sand(std::uint64_t id, Set set, double rolls) {
  // With weight 1 on ATK% and 0.058 per roll, the main stat alone scores rolls: 10 gives 0.58 and
  // a score of 10.
  return piece(id, S::Sand, set, {StatName::ATKPercentage, 0.058 * rolls});
}

// Scores are judged relative to the best of the slot, here 10 for sands. The pairs bracket each
// threshold: an ordinary set passes at 0.8 but not 0.7, a recommended one at 0.6 but not 0.4, a
// very critical one at 0.2 but not 0.05. A very critical set is also exempt from the main-stat
// list, while a recommended one is not. The flower shows that a piece with no weighted stat is not
// dropped for it.
TEST(HintFilter, KeepsByMainStatSetAndShareOfTheGroupBest) {
  const FilterCase cases[] = {
      {"group best", atk_sand(1, Set::NoblesseOblige, 10), true},
      {"plain set at 0.8", atk_sand(2, Set::NoblesseOblige, 8), true},
      {"plain set at 0.7", atk_sand(3, Set::NoblesseOblige, 7), false},
      {"recommended at 0.6", atk_sand(4, Set::GladiatorsFinale, 6), true},
      {"recommended at 0.4", atk_sand(5, Set::GladiatorsFinale, 4), false},
      {"very critical at 0.2", atk_sand(6, Set::CrimsonWitchOfFlames, 2), true},
      {"very critical at 0.05", atk_sand(7, Set::CrimsonWitchOfFlames, 0.5), false},
      {"unlisted main stat", piece(8, S::Sand, Set::GladiatorsFinale, {StatName::HPPercentage, 0.466}), false},
      {"unlisted main stat, very critical set",
       piece(9, S::Sand, Set::CrimsonWitchOfFlames, {StatName::HPPercentage, 0.466}), true},
      {"flower without a weighted stat", piece(10, S::Flower, Set::NoblesseOblige, {StatName::HPFixed, 4780}), true},
      {"goblet listed", piece(11, S::Goblet, Set::NoblesseOblige, {StatName::PyroBonus, 0.466}), true},
      {"head unlisted", piece(12, S::Head, Set::NoblesseOblige, {StatName::HPPercentage, 0.466}), false},
  };
  std::vector<const Artifact*> pool;
  // The loop binds by reference because the pool stores addresses inside cases. A copied element
  // would leave dangling pointers and break the identity check below.
  for (const FilterCase& c : cases) pool.push_back(&c.artifact);
  const std::vector<const Artifact*> kept = hint_filter(pool, HintedAtkTestDouble().optimization_hint());
  for (const FilterCase& c : cases)
    EXPECT_EQ(std::find(kept.begin(), kept.end(), &c.artifact) != kept.end(), c.kept) << c.what;
}

TEST(HintFilter, WithoutRecommendedSetsEverySetNeedsOnlyTheCriticalThreshold) {
  OptimizationHint h = HintedAtkTestDouble().optimization_hint();
  // Resetting the optional means that no recommendation exists at all, which relaxes the threshold
  // for every set.
  h.recommended_sets.reset();
  // The second piece scores 5.5 of 10. Noblesse Oblige at 0.7 is dropped in the test above, so
  // keeping 0.55 here shows that the lower threshold applies.
  const Artifact best = atk_sand(1, Set::NoblesseOblige, 10), half = atk_sand(2, Set::NoblesseOblige, 5.5);
  const std::vector<const Artifact*> pool = {&best, &half};
  EXPECT_EQ(hint_filter(pool, h).size(), 2u);
}

TEST(Heuristic, SearchesOnlyWhatTheHintKeeps) {
  const std::vector<Artifact> pool = random_pool(17, {4, 4, 8, 8, 8});
  const std::vector<const Artifact*> refs = artifact_refs(pool);
  const HintedAtkTestDouble objective;
  const OptimizeArtifactInterface r = hu_tao_request();
  const CharacterSetup setup = build_setup(r.character, r.weapon, r.buffs, ArtifactEffectConfig::all_default());
  // Evaluators keep a reference to the set-up, so setup is a named local declared before them and
  // lives as long as they do.
  CandidateEvaluator evaluator(setup, objective, StatMinimums{});
  TotalsEvaluator totals(setup, objective, StatMinimums{});
  const SearchInput in{refs, evaluator, totals, SetRequirement{}, 100};
  const std::vector<const Artifact*> kept = hint_filter(refs, objective.optimization_hint());
  const std::set<const Artifact*> allowed(kept.begin(), kept.end());
  // Guards the test's meaning: if the filter kept the whole pool, the membership check at the end
  // would pass even for a search that ignored the hint.
  ASSERT_LT(kept.size(), refs.size());
  const std::vector<ScoredCombination> got = heuristic_search(in, objective.optimization_hint());
  ASSERT_FALSE(got.empty());
  // Membership is tested by pointer, which works because the filter and the search both receive
  // the same refs.
  for (const auto& c : got)
    for (const Artifact* a : c.artifacts) EXPECT_TRUE(allowed.contains(a));
}

// Relies on the request's default target function, HuTaoDefault, carrying no hint. If it gains
// one, this test needs another target function.
TEST(Heuristic, FailsForATargetFunctionWithoutHint) {
  OptimizeArtifactInterface r = hu_tao_request();
  r.algorithm = SingleOptimizeAlgorithm::Heuristic;
  const std::vector<Artifact> pool = random_pool(2, {2, 2, 2, 2, 2});
  try {
    optimize_single(r, artifact_refs(pool));
    FAIL() << "expected a failure";
  } catch (const EngineError& e) {
    // Compares the whole message, so any change to its wording must be made here too.
    EXPECT_STREQ(e.what(), "not implemented");
  }
}

}  // namespace
}  // namespace zelo
