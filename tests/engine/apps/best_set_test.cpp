// Best set: usefulness cuts, excluded sets, pair order and the answer's order.
#include <gtest/gtest.h>

#include <algorithm>

#include <set>

#include "app/best_set/best_set.h"
#include "app/best_set/sample_bank.h"
#include "app/best_set/simulated_artifact.h"
#include "app/common/evaluator.h"
#include "engine/apps/fixtures.h"

namespace zelo {
namespace {

using namespace apps_testing;
using Set = ArtifactSetName;

CalcArtifactBestSetInterface request(TargetFunctionName tf, ConfigValue params = {}) {
  const OptimizeArtifactInterface r = hu_tao_request(tf, std::move(params));
  CalcArtifactBestSetInterface b;
  b.character = r.character;
  b.weapon = r.weapon;
  b.target_function = r.target_function;
  return b;
}

std::vector<BestSetEntry> run(const CalcArtifactBestSetInterface& r, std::uint64_t seed = 1) {
  std::mt19937_64 rng(seed);
  return calc_artifact_best_set(r, BestSetOptions{20, 100}, rng);
}

TEST(BestSet, MaxDefKeepsOnlyDefenceStatsAndTheSetsThatRaiseDefence) {
  // Sets whose bonuses raise DEF with default options: Husk of Opulent Dreams
  // (DEF 30 %, its stacks at 0) and the excluded Defender's Will.
  const std::vector<BestSetEntry> got = run(request(TargetFunctionName::MaxDEF));
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].kind, BestSetEntry::Kind::Set4);
  EXPECT_EQ(got[0].first, Set::HuskOfOpulentDreams);
  EXPECT_EQ(got[0].stats, (std::array<StatName, 3>{StatName::DEFPercentage, StatName::DEFPercentage,
                                                    StatName::DEFPercentage}));
}

TEST(BestSet, MaxAtkKeepsAttackAndHpChoicesEachPairOnce) {
  const std::vector<BestSetEntry> got = run(request(TargetFunctionName::MaxATK));
  // Staff of Homa turns max HP into attack, so HP counts as well. The sets:
  // those whose two pieces give ATK or HP 18-20 % and are not excluded (Brave
  // Heart and Resolution of Sojourner give ATK too, but are excluded).
  const std::set<Set> useful = {Set::EchoesOfAnOffering,  Set::GladiatorsFinale,    Set::ShimenawasReminiscence,
                                Set::TenacityOfTheMillelith, Set::VermillionHereafter, Set::VourukashasGlow,
                                Set::NighttimeWhispersInTheEchoingWoods, Set::FragmentOfHarmonicWhimsy,
                                Set::UnfinishedReverie,   Set::ADayCarvedFromRisingWinds,
                                Set::DisenchantmentInDeepShadow};
  ASSERT_EQ(got.size(), 100u) << "11 four-piece sets and 55 pairs over 8 main-stat triples, the best 100 kept";
  std::set<std::tuple<int, Set, Set, std::array<StatName, 3>>> keys;
  for (const BestSetEntry& e : got) {
    for (StatName st : e.stats) EXPECT_TRUE(st == StatName::ATKPercentage || st == StatName::HPPercentage);
    EXPECT_TRUE(useful.contains(e.first));
    if (e.kind == BestSetEntry::Kind::Set22) {
      EXPECT_TRUE(useful.contains(e.second));
      EXPECT_LT(e.first, e.second);
    }
    const Set second = e.kind == BestSetEntry::Kind::Set22 ? e.second : e.first;
    EXPECT_TRUE(keys.insert({static_cast<int>(e.kind), e.first, second, e.stats}).second) << "an entry repeats";
  }
  for (std::size_t i = 1; i < got.size(); ++i) EXPECT_LE(got[i - 1].value, got[i].value);
}

TEST(BestSet, AtMostAHundredEntriesIncreasing) {
  const std::vector<BestSetEntry> got =
      run(request(TargetFunctionName::HuTaoDefault, config("HuTaoDefault", {{"vaporize_rate", 0.5}})));
  ASSERT_EQ(got.size(), 100u);
  for (std::size_t i = 1; i < got.size(); ++i) EXPECT_LE(got[i - 1].value, got[i].value);
  for (const BestSetEntry& e : got)
    for (StatName s : e.stats) EXPECT_NE(s, StatName::Recharge) << "recharge does not move her damage";
}

TEST(BestSet, AnEstimateIsTheMeanOfItsSamplesValuedByTheWholeGraph) {
  // The pieces of a sample are drawn per slot and main stat from seeds of the
  // run, so they can be drawn again here and valued by assembling the graph,
  // as the estimate's definition says.
  struct Case {
    TargetFunctionName tf;
    StatName main;  // the first useful sand, goblet and head main stat
  };
  for (const Case& c : {Case{TargetFunctionName::MaxDEF, StatName::DEFPercentage},
                        Case{TargetFunctionName::MaxATK, StatName::ATKPercentage}}) {
    const CalcArtifactBestSetInterface r = request(c.tf);
    constexpr std::uint64_t seed = 11;
    constexpr int samples = 30;
    const std::vector<BestSetEntry> all = calc_artifact_best_set(r, BestSetOptions{samples, 100000, {}}, seed);
    const auto it = std::find_if(all.begin(), all.end(), [&](const BestSetEntry& x) {
      return x.kind == BestSetEntry::Kind::Set4 && x.stats == std::array<StatName, 3>{c.main, c.main, c.main};
    });
    ASSERT_NE(it, all.end());
    const BestSetEntry& e = *it;

    const BuiltSetup built = built_setup(r);
    CandidateEvaluator graph(*built.setup, *built.objective, StatMinimums::none());
    std::array<Artifact, 5> pieces;
    std::array<const Artifact*, 5> refs;
    const std::array<StatName, 5> mains = {StatName::HPFixed, StatName::ATKFixed, c.main, c.main, c.main};
    std::vector<std::mt19937_64> rng;
    for (int k = 0; k < 5; ++k) rng.emplace_back(best_set_sample_seed(seed, k, mains[k]));
    double sum = 0;
    for (int i = 0; i < samples; ++i) {
      for (int k = 0; k < 5; ++k) {
        simulate_artifact(pieces[k], static_cast<ArtifactSlotName>(k), mains[k], k < 4 ? e.first : Set::Empty, rng[k]);
        refs[k] = &pieces[k];
      }
      sum += *graph.evaluate(refs);
    }
    const double want = sum / samples;
    EXPECT_NEAR(e.value, want, 1e-12 * want) << static_cast<int>(c.tf);
  }
}

TEST(BestSet, SimulatedArtifactsAreFullyUpgradedWithFourSubStats) {
  std::mt19937_64 rng(3);
  Artifact a;
  for (int i = 0; i < 200; ++i) {
    simulate_artifact(a, ArtifactSlotName::Goblet, StatName::PyroBonus, Set::CrimsonWitchOfFlames, rng);
    ASSERT_EQ(a.level, 20);
    ASSERT_EQ(a.sub_stats.size(), 4u);
    EXPECT_EQ(a.main_stat, (StatValue{StatName::PyroBonus, 0.466}));
    double rolls = 0;  // nine (4 + 5) or eight (3 + 5) rolls in all
    for (const StatValue& s : a.sub_stats) {
      EXPECT_NE(s.first, StatName::PyroBonus);
      EXPECT_EQ(std::count_if(a.sub_stats.begin(), a.sub_stats.end(), [&](const StatValue& t) { return t.first == s.first; }), 1)
          << "a sub stat is drawn twice";
      rolls += s.second / sub_stat_roll_value(s.first, 0, RarityColumn::FiveStar);
    }
    EXPECT_GE(rolls, 8 - 1e-9);
  }
}

TEST(BestSet, SimulatedSubStatsNeverRepeatTheMainStat) {
  // Flat HP is the most likely sub stat, so a flower that drew it would show up.
  std::mt19937_64 rng(5);
  Artifact a;
  int crit_heads = 0;
  for (int i = 0; i < 500; ++i) {
    simulate_artifact(a, ArtifactSlotName::Flower, StatName::HPFixed, Set::Empty, rng);
    for (const StatValue& s : a.sub_stats) ASSERT_NE(s.first, StatName::HPFixed);
    simulate_artifact(a, ArtifactSlotName::Head, StatName::CriticalRate, Set::Empty, rng);
    for (const StatValue& s : a.sub_stats) ASSERT_NE(s.first, StatName::CriticalRate);
    crit_heads += std::any_of(a.sub_stats.begin(), a.sub_stats.end(),
                              [](const StatValue& s) { return s.first == StatName::CriticalDamage; });
  }
  // Crit damage is the lightest of nine open stats, four of them drawn by
  // weight: about 30% of heads carry it; a broken draw gives far fewer or more.
  EXPECT_GT(crit_heads, 100);
  EXPECT_LT(crit_heads, 260);
}

}  // namespace
}  // namespace zelo
