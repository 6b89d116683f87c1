// Potential: the worked numbers, the fully upgraded levels per rarity, the
// ranking, and the roll-count engine against the one-by-one walk.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "app/potential/artifact_eff.h"
#include "app/potential/potential.h"
#include "core/common/error.h"
#include "engine/apps/fixtures.h"

namespace zelo {
namespace {

using apps_testing::piece;
using S = ArtifactSlotName;
using Set = ArtifactSetName;

// Index of a stat among the ten ArtifactEff stats.
std::size_t eff_index(StatName s) {
  // A stat missing from the list yields the list's size, one past the last valid index, so callers
  // may pass only stats that ArtifactEff knows.
  return static_cast<std::size_t>(std::find(kArtifactEffStats.begin(), kArtifactEffStats.end(), s) -
                                  kArtifactEffStats.begin());
}

// Each listed stat counts with weight 1, so a result reads as a number of rolls; the others keep
// the defaults of ArtifactEffParams.
ArtifactEff counting(std::initializer_list<StatName> stats) {
  ArtifactEffParams p;
  for (StatName s : stats) {
    p.use[eff_index(s)] = true;
    p.weight[eff_index(s)] = 1.0;
  }
  return ArtifactEff(p);
}

// Critical rate must stay the fourth sub stat: other tests overwrite it through sub_stats[3].
Artifact crit_artifact(int level) {
  Artifact a = piece(1, S::Head, Set::Empty, {StatName::ATKPercentage, 0.466},
                     {{StatName::ATKFixed, 14}, {StatName::HPFixed, 209}, {StatName::DEFFixed, 16},
                      {StatName::CriticalRate, 0.039}});
  a.level = level;
  return a;
}

double potential_of(const Artifact& a, const PotentialFunction& f) {
  return get_potential(std::span<const Artifact>(&a, 1), f).at(0).second;
}

TEST(Potential, WorkedNumbers) {
  const ArtifactEff crit = counting({StatName::CriticalRate});
  // At level 20 no upgrade is left, so 0.039 counts as exactly one roll. From level 16 one upgrade
  // remains and hits critical rate one time in four; an average roll is 0.033 / 0.039 = 0.846 of a
  // full one, which gives 1 + 0.846 / 4 = 1.2115.
  EXPECT_EQ(potential_of(crit_artifact(20), crit), 1.0);
  EXPECT_EQ(potential_of(crit_artifact(16), crit), 1.2115384615384617);

  Artifact three = piece(2, S::Head, Set::Empty, {StatName::CriticalRate, 0.311},
                         {{StatName::ATKFixed, 14}, {StatName::HPFixed, 209}, {StatName::DEFFixed, 16}});
  three.level = 16;
  const ArtifactEff f = counting({StatName::ATKPercentage, StatName::CriticalRate, StatName::CriticalDamage});
  // None of the three sub stats counts, so the whole 0.26 is expected from the fourth one, which
  // the last upgrade adds. The main stat adds nothing although critical rate counts: 0.311 / 0.039
  // alone would be about 8.
  EXPECT_EQ(potential_of(three, f), 0.25954330527044167);
}

TEST(Potential, FullyUpgradedLevelDependsOnRarity) {
  const ArtifactEff crit = counting({StatName::CriticalRate});
  Artifact four_star = piece(3, S::Head, Set::Empty, {StatName::ATKPercentage, 0.348},
                             {{StatName::ATKFixed, 11}, {StatName::HPFixed, 167}, {StatName::DEFFixed, 13},
                              {StatName::CriticalRate, 0.031}});
  four_star.star = 4;
  four_star.level = 16;
  EXPECT_EQ(potential_of(four_star, crit), 1.0) << "0.031 is one full 4-star roll";
  Artifact three_star = four_star;
  three_star.star = 3;
  three_star.level = 12;
  EXPECT_EQ(potential_of(three_star, crit), 1.0);
  three_star.level = 8;
  // Three stars end at level 12, so level 8 leaves one upgrade whose expected gain lifts the
  // result above 1.
  EXPECT_GT(potential_of(three_star, crit), 1.0);
  Artifact past_the_end = crit_artifact(24);  // outside the record: counts as finished
  EXPECT_EQ(potential_of(past_the_end, crit), 1.0);
}

TEST(Potential, RankingKeepsInputOrderForEqualPotentials) {
  std::vector<Artifact> artifacts;
  // The ids are in neither rising nor falling order, so breaking ties by id instead of by input
  // position would show in the unweighted ranking below.
  for (std::uint64_t id : {5, 3, 9}) {
    Artifact a = crit_artifact(16);
    a.id = id;
    artifacts.push_back(a);
  }
  artifacts[2].sub_stats[3].second = 0.078;  // two rolls: ranks first
  const auto ranked = get_potential(artifacts, counting({StatName::CriticalRate}));
  ASSERT_EQ(ranked.size(), 3u);
  EXPECT_EQ(ranked[0].first, 9u);
  EXPECT_EQ(ranked[1].first, 5u);
  EXPECT_EQ(ranked[2].first, 3u);
  const auto unweighted = get_potential(artifacts, ArtifactEff(ArtifactEffParams{}));
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(unweighted[i].first, artifacts[i].id);
    EXPECT_EQ(unweighted[i].second, 0.0);
  }
  EXPECT_TRUE(get_potential(std::span<const Artifact>(), counting({StatName::CriticalRate})).empty());
}

TEST(Potential, NotANumberCannotBeRanked) {
  Artifact a = crit_artifact(16);
  // A NaN compares false with everything and would break a sort's ordering. One artifact needs no
  // comparison, so the error must not depend on how many are ranked.
  a.sub_stats[3].second = std::nan("");
  EXPECT_THROW(potential_of(a, counting({StatName::CriticalRate})), EngineError);
}

TEST(Potential, RollCountEngineEqualsTheOneByOneWalk) {
  std::mt19937_64 rng(7);
  for (int trial = 0; trial < 60; ++trial) {
    Artifact a;
    a.star = trial % 5 == 0 ? 4 : 5;
    a.slot = S::Sand;
    a.main_stat = {kSubStatPool[rng() % 10], 0.3};
    const int subs = 1 + static_cast<int>(rng() % 4);  // 1 to 4
    a.level = 0;
    for (int i = 0; i < subs; ++i) {
      upgrade_once(a, rng);
      // The level goes back to 0 so that each call starts from the same level, whatever the one
      // before left there.
      a.level = 0;
    }
    // Levels between multiples of four occur too, and a 4-star piece can land above its last level
    // of 16; both engines must agree there as well.
    a.level = static_cast<int>(rng() % 21);
    ArtifactEffParams p;
    for (std::size_t i = 0; i < 10; ++i) {
      p.use[i] = rng() % 3 != 0;
      p.weight[i] = std::uniform_real_distribution<double>(-0.5, 1.0)(rng);
    }
    const ArtifactEff f(p);
    const double exact = exhaustive_engine().expectation(f, a);
    const double fast = roll_count_engine().expectation(f, a);
    double scale = 0.0;  // the size of the terms the sum is made of
    // Weights may be negative, so terms can cancel and leave a result near zero. A tolerance
    // relative to that result alone would ask for more than doubles can hold, hence the sum of the
    // weights' sizes as a floor.
    for (double w : p.weight) scale += std::abs(w);
    EXPECT_NEAR(fast, exact, 1e-12 * std::max(std::abs(exact), scale))
        << "trial " << trial << " level " << a.level << " subs " << subs;
  }
}

TEST(Potential, FunctionsNameTheRollCountEngine) {
  EXPECT_EQ(&counting({}).engine(), &roll_count_engine());
}

}  // namespace
}  // namespace zelo
