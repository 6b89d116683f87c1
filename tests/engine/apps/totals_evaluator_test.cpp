// The bound evaluator (summed stats and set signature, valued by the compiled
// program of its graph) against the assembled graph, over every target
// function of the catalogue with its defaults: values and minimum decisions.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "api/prepare.h"
#include "app/common/evaluator.h"
#include "app/optimize_artifacts/totals_evaluator.h"
#include "core/artifact/sub_stats.h"
#include "core/catalog/static_data.h"
#include "engine/apps/suite_setups.h"

namespace zelo {
namespace {

using apps_testing::catalog_defaults;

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
    while (a.sub_stats.size() < 4) {
      const StatName s = kSubStatPool[rng() % kSubStatPool.size()];
      bool taken = s == main;
      for (const StatValue& v : a.sub_stats) taken |= v.first == s;
      if (!taken)
        a.sub_stats.emplace_back(s, sub_stat_roll_value(s, static_cast<int>(rng() % 4), RarityColumn::FiveStar) *
                                        static_cast<double>(1 + rng() % 6));
    }
  }
  return out;
}

// The owner of a character's target function, else HuTao; the first weapon
// of the character's weapon type; every option at its catalogue default.
struct Prepared {
  CharacterInterface character;
  WeaponInterface weapon;
};

Prepared set_up_for(const TargetFunctionStatic& tf) {
  Prepared p;
  const CharacterStatic& c = static_data(tf.owner.value_or(CharacterName::HuTao));
  p.character.name = c.name;
  p.character.level = 90;
  p.character.skill1 = p.character.skill2 = p.character.skill3 = 9;
  p.character.params = catalog_defaults(c.id, c.config);
  for (const WeaponStatic& w : all_weapons())
    if (w.weapon_type == c.weapon_type) {
      p.weapon.name = w.name;
      p.weapon.params = catalog_defaults(w.id, w.config);
      break;
    }
  p.weapon.level = 90;
  return p;
}

bool close(double a, double b) { return std::abs(a - b) <= 1e-12 * std::max(std::abs(a), std::abs(b)); }

TEST(TotalsEvaluator, EqualsTheGraphForEveryTargetFunction) {
  ASSERT_EQ(all_target_functions().size(), 105u);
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
    const Prepared p = set_up_for(t);
    const CharacterCommon c = build_character(p.character);
    const WeaponCommon w = build_weapon(p.weapon);
    TargetFunctionInterface record;
    record.name = t.name;
    record.params = catalog_defaults(t.id, t.config);
    const auto tf = build_target_function(record, c, w);
    const CharacterSetup setup = build_setup(p.character, p.weapon, {}, tf->default_artifact_config());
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
  const OptimizeArtifactInterface r = apps_testing::suite_request(apps_testing::suite_setups().front());
  const CharacterCommon c = build_character(r.character);
  const WeaponCommon w = build_weapon(r.weapon);
  const auto tf = build_target_function(r.target_function, c, w);
  const CharacterSetup setup = build_setup(r.character, r.weapon, {}, tf->default_artifact_config());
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
