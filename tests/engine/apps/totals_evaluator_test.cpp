// The bound evaluator (summed stats and set signature, valued by the compiled
// program of its graph) against the assembled graph, over every target
// function of the catalogue with its defaults: values and minimum decisions.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "api/prepare.h"
#include "app/common/evaluator.h"
#include "app/optimize_artifacts/totals_evaluator.h"
#include "engine/apps/collection_generator.h"
#include "engine/apps/fixtures.h"
#include "core/catalog/static_data.h"
#include "engine/apps/suite_setups.h"

namespace zelo {
namespace {


// Main stats a piece of each slot can carry.
const std::array<std::vector<StatName>, 5> kMains = {{
    {StatName::HPFixed},
    {StatName::ATKFixed},
    {StatName::HPPercentage, StatName::ATKPercentage, StatName::DEFPercentage, StatName::Recharge,
     StatName::ElementalMastery},
    {StatName::HPPercentage, StatName::ATKPercentage, StatName::DEFPercentage, StatName::ElementalMastery,
     StatName::PyroBonus, StatName::ElectroBonus, StatName::CryoBonus, StatName::HydroBonus, StatName::DendroBonus,
     StatName::AnemoBonus, StatName::GeoBonus, StatName::PhysicalBonus},
    {StatName::HPPercentage, StatName::ATKPercentage, StatName::DEFPercentage, StatName::CriticalRate,
     StatName::CriticalDamage, StatName::HealingBonus, StatName::ElementalMastery},
}};

// Five level-20 pieces with random main stats and four random sub stats, their
// sets drawn from three, so that two- and four-piece effects both occur.
std::array<Artifact, 5> random_combination(std::mt19937_64& rng) {
  std::array<ArtifactSetName, 3> sets{};
  for (ArtifactSetName& s : sets) s = static_cast<ArtifactSetName>(1 + rng() % (kArtifactSetNameCount - 1));
  std::array<Artifact, 5> out;
  for (int k = 0; k < 5; ++k) {
    Artifact& a = out[k];
    a.id = k + 1;
    a.slot = static_cast<ArtifactSlotName>(k);
    a.set_name = sets[rng() % 3];
    a.level = 20;
    a.star = 5;
    const StatName main = kMains[k][rng() % kMains[k].size()];
    a.main_stat = {main, main == StatName::HPFixed    ? 4780.0
                         : main == StatName::ATKFixed ? 311.0
                         : main == StatName::ElementalMastery ? 187.0
                                                              : 0.466};
    bench::add_random_sub_stats(a, rng);
  }
  return out;
}

bool close(double a, double b) { return std::abs(a - b) <= 1e-12 * std::max(std::abs(a), std::abs(b)); }

TEST(TotalsEvaluator, EqualsTheGraphForEveryTargetFunction) {
  ASSERT_EQ(all_target_functions().size(), static_cast<std::size_t>(kTargetFunctionNameCount));
  std::mt19937_64 rng(20261215);
  ConstraintConfig limits;
  limits.recharge_min = 1.2;
  limits.crit_min = 0.3;
  limits.hp_min = 15000;
  const StatMinimums minimums = StatMinimums::from(limits);
  int passed = 0, dropped = 0;
  for (const TargetFunctionStatic& t : all_target_functions()) {
    SCOPED_TRACE(std::string(t.id));
    ASSERT_TRUE(target_function_implemented(t.name));
    const apps_testing::BuiltSetup built = apps_testing::built_setup(apps_testing::catalogue_request(t));
    const CharacterSetup& setup = *built.setup;
    const TargetFunction* tf = built.objective.get();
    CandidateEvaluator graph(setup, *tf, StatMinimums::none());
    TotalsEvaluator totals(setup, *tf, StatMinimums::none());
    CandidateEvaluator graph_with_minimums(setup, *tf, minimums);
    TotalsEvaluator totals_with_minimums(setup, *tf, minimums);
    for (int i = 0; i < 12; ++i) {
      const std::array<Artifact, 5> pieces = random_combination(rng);
      std::array<const Artifact*, 5> refs;
      SlotSets sets;
      StatTotals sum{};
      for (int k = 0; k < 5; ++k) {
        refs[k] = &pieces[k];
        sets[k] = pieces[k].set_name;
        const StatTotals one = stat_totals(pieces[k]);
        for (int s = 0; s < kStatCount; ++s) sum[s] += one[s];
      }
      totals.use_sets(sets);
      const auto expected = graph.evaluate(refs);
      const auto got = totals.evaluate(sum);
      ASSERT_TRUE(expected && got);
      EXPECT_TRUE(close(*got, *expected)) << "combination " << i << ": " << *got << " against " << *expected;
      // The value comes from the program, not from the graph computing
      // everything on its own.
      EXPECT_GT(totals.program_size().edges, 0) << "combination " << i;

      totals_with_minimums.use_sets(sets);
      const auto kept = graph_with_minimums.evaluate(refs);
      ASSERT_EQ(totals_with_minimums.evaluate(sum).has_value(), kept.has_value()) << "combination " << i;
      ++(kept ? passed : dropped);
    }
  }
  // The minimums are set so that both decisions occur.
  EXPECT_GT(passed, 100);
  EXPECT_GT(dropped, 100);
}

// With minimums, both evaluators drop the same candidates.
TEST(TotalsEvaluator, MinimumsDropWhatTheGraphDrops) {
  struct Case {
    const char* name;
    ConstraintConfig minimums;
  };
  std::vector<Case> cases(4);
  cases[0] = {"recharge", {}};
  cases[0].minimums.recharge_min = 1.3;
  cases[1] = {"crit", {}};
  cases[1].minimums.crit_min = 0.6;
  cases[2] = {"hp and em", {}};
  cases[2].minimums.hp_min = 30000;
  cases[2].minimums.em_min = 80;
  cases[3] = {"atk and crit damage", {}};
  cases[3].minimums.atk_min = 1800;
  cases[3].minimums.crit_dmg_min = 1.2;
  const apps_testing::BuiltSetup built = apps_testing::built_setup(apps_testing::suite_request(apps_testing::suite_setups().front()));
  const CharacterSetup& setup = *built.setup;
  const TargetFunction* tf = built.objective.get();
  std::mt19937_64 rng(7);
  for (const Case& k : cases) {
    CandidateEvaluator graph(setup, *tf, StatMinimums::from(k.minimums));
    TotalsEvaluator totals(setup, *tf, StatMinimums::from(k.minimums));
    int dropped = 0;
    for (int i = 0; i < 60; ++i) {
      const std::array<Artifact, 5> pieces = random_combination(rng);
      std::array<const Artifact*, 5> refs;
      SlotSets sets;
      StatTotals sum{};
      for (int s = 0; s < 5; ++s) {
        refs[s] = &pieces[s];
        sets[s] = pieces[s].set_name;
        const StatTotals one = stat_totals(pieces[s]);
        for (int j = 0; j < kStatCount; ++j) sum[j] += one[j];
      }
      totals.use_sets(sets);
      const auto expected = graph.evaluate(refs);
      const auto got = totals.evaluate(sum);
      ASSERT_EQ(expected.has_value(), got.has_value()) << k.name << " combination " << i;
      if (!expected) ++dropped;
    }
    // The minimums are set so that some candidates pass and some do not.
    EXPECT_GT(dropped, 0) << k.name;
    EXPECT_LT(dropped, 60) << k.name;
  }
}

}  // namespace
}  // namespace zelo
