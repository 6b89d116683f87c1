// The single optimizer's edge cases: empty slots, empty pools, set
// requirements it cannot meet, repeated rows, clamped crit, granted mastery.
#include <gtest/gtest.h>

#include "app/optimize_artifacts/optimize_single.h"
#include "engine/apps/fixtures.h"

namespace zelo {
namespace {

using namespace apps_testing;
using S = ArtifactSlotName;
using Set = ArtifactSetName;

// The search takes pointers to the pieces and its entries hold `const Artifact*`, so a pool has to
// outlive the reading of its result.
SingleOptimization run(const OptimizeArtifactInterface& r, const std::vector<Artifact>& pool) {
  return optimize_single(r, artifact_refs(pool));
}

TEST(OptimizerEdges, PoolWithoutSandsIsEnumeratedWithTheSandEmpty) {
  for (auto algorithm : {SingleOptimizeAlgorithm::AStar, SingleOptimizeAlgorithm::Naive}) {
    OptimizeArtifactInterface r = hu_tao_request();
    r.algorithm = algorithm;
    // The counts follow the slot order flower, feather, sand, goblet, head, so the third one
    // leaves the sands out. An absent slot counts as one empty choice and not as zero choices,
    // which gives 3 * 3 * 1 * 3 * 3 = 81 combinations.
    const std::vector<Artifact> pool = random_pool(5, {3, 3, 0, 3, 3});
    const SingleOptimization got = run(r, pool);
    ASSERT_EQ(got.results.size(), 3u * 3 * 3 * 3);
    for (const auto& e : got.results) {
      EXPECT_EQ(e.artifacts[2], nullptr);
      EXPECT_NE(e.artifacts[0], nullptr);
    }
    std::vector<double> values;
    for (const auto& e : got.results) values.push_back(e.value);
    // Compares exact doubles in order, so both algorithms have to list all 81 values best first
    // and without rounding differences.
    EXPECT_EQ(values, brute_force_values(r, pool));
  }
}

TEST(OptimizerEdges, EmptyPoolGivesTheBareCharacterWhenItPasses) {
  OptimizeArtifactInterface r = hu_tao_request();
  // Five empty slots still form one combination, which is its own best and so has ratio 1.0.
  const SingleOptimization bare = run(r, {});
  ASSERT_EQ(bare.results.size(), 1u);
  for (const Artifact* a : bare.results[0].artifacts) EXPECT_EQ(a, nullptr);
  EXPECT_EQ(bare.results[0].ratio, 1.0);
  r.constraint = ConstraintConfig{};
  // One million HP is out of reach for a character without artifacts. A combination that misses
  // the constraint is left out, and the result is then empty rather than an error.
  r.constraint->hp_min = 1e6;
  EXPECT_TRUE(run(r, {}).results.empty());
}

TEST(OptimizerEdges, FourPieceRequirementWithThreePiecesFindsNothing) {
  std::vector<Artifact> pool = random_pool(9, {3, 3, 3, 3, 3});
  // Clears away whatever sets the random pool drew, so that the loop below fully controls how many
  // Crimson Witch pieces there are.
  for (Artifact& a : pool) a.set_name = Set::GladiatorsFinale;
  for (S slot : {S::Flower, S::Feather, S::Sand})
    for (Artifact& a : pool)
      if (a.slot == slot) {
        a.set_name = Set::CrimsonWitchOfFlames;
        // Stops after the first piece of the slot. Exactly three pieces end up in the set, one
        // each for flower, feather and sand, so four can never be worn together.
        break;
      }
  for (auto algorithm : {SingleOptimizeAlgorithm::AStar, SingleOptimizeAlgorithm::Naive}) {
    OptimizeArtifactInterface r = hu_tao_request();
    r.algorithm = algorithm;
    r.constraint = ConstraintConfig{};
    r.constraint->set_mode = ConstraintSetMode{SetModeKind::Set4, Set::CrimsonWitchOfFlames, {}};
    EXPECT_TRUE(run(r, pool).results.empty());
    // The same pool can meet a two-piece requirement. Wearing all three pieces meets it too, hence
    // "at least 2" in the check below.
    r.constraint->set_mode = ConstraintSetMode{SetModeKind::Set2, Set::CrimsonWitchOfFlames, {}};
    const SingleOptimization two = run(r, pool);
    ASSERT_FALSE(two.results.empty());
    for (const auto& e : two.results) EXPECT_GE(count_set_pieces(e.artifacts, Set::CrimsonWitchOfFlames), 2);
  }
}

TEST(OptimizerEdges, FivePiecesReachedThroughSeveralRowsAppearOnce) {
  // Every piece of one set: each combination fits all five FOUR rows, the
  // two-and-two rows of the set with itself, the TWO rows and the FREE row.
  std::vector<Artifact> pool = random_pool(4, {2, 2, 2, 2, 2});
  for (Artifact& a : pool) a.set_name = Set::CrimsonWitchOfFlames;
  const SingleOptimization got = run(hu_tao_request(), pool);
  // Two pieces in each of five slots make 2^5 = 32 combinations, so a larger count would mean that
  // one was listed again through another row.
  EXPECT_EQ(got.results.size(), 32u);
}

TEST(OptimizerEdges, CritMinimumReadsTheClampedPanelRate) {
  // One piece a slot leaves a single combination, so the result has one entry when the minimum is
  // met and none when it is not. With Set::Empty no set bonus adds to the crit rate.
  const std::vector<Artifact> pool = {
      piece(1, S::Flower, Set::Empty, {StatName::HPFixed, 4780}),
      piece(2, S::Feather, Set::Empty, {StatName::ATKFixed, 311}),
      piece(3, S::Sand, Set::Empty, {StatName::HPPercentage, 0.466}),
      piece(4, S::Goblet, Set::Empty, {StatName::PyroBonus, 0.466}),
      piece(5, S::Head, Set::Empty, {StatName::CriticalRate, 1.15}),  // panel crit 1.2
  };
  OptimizeArtifactInterface r = hu_tao_request();
  r.constraint = ConstraintConfig{};
  r.constraint->crit_min = 0.7;
  EXPECT_EQ(run(r, pool).results.size(), 1u);
  r.constraint->crit_min = 1.0;
  EXPECT_EQ(run(r, pool).results.size(), 1u) << "1.2 counts as 1.0";
  // Below the raw 1.2 but above the clamped 1.0, so this comes out empty just when the clamp is
  // applied before the comparison.
  r.constraint->crit_min = 1.01;
  EXPECT_TRUE(run(r, pool).results.empty());
}

TEST(OptimizerEdges, MasteryMinimumIgnoresGrantedMastery) {
  const std::vector<Artifact> pool = random_pool(3, {1, 1, 1, 1, 1});
  OptimizeArtifactInterface r = hu_tao_request(TargetFunctionName::MaxEM, ConfigValue{});
  // Key of Khaj-Nisut's hymn gives the party mastery from the wearer's HP.
  r.buffs.push_back({BuffName::KeyOfKhajNisut, config("KeyOfKhajNisut", {{"refine", 1}, {"hp", 30000}})});
  r.constraint = ConstraintConfig{};
  // The pool has one piece a slot, and its single combination does not reach 50 by itself. The
  // buff's mastery must not lift it over the minimum.
  r.constraint->em_min = 50;
  EXPECT_TRUE(run(r, pool).results.empty());
  std::vector<Artifact> with_em = pool;
  // Puts 187 mastery on the sand, which alone exceeds the minimum of 50 without help from the
  // buff.
  for (Artifact& a : with_em)
    if (a.slot == S::Sand) a.main_stat = {StatName::ElementalMastery, 187};
  const SingleOptimization got = run(r, with_em);
  ASSERT_EQ(got.results.size(), 1u);
  EXPECT_GT(got.results[0].value, 187) << "the objective still counts the granted mastery";
}

TEST(OptimizerEdges, ResultsAreBestFirstWithRatios) {
  const SingleOptimization got = run(hu_tao_request(), random_pool(21, {6, 6, 6, 6, 6}));
  // Six pieces a slot make 6^5 = 7776 combinations, more than the result limit, so the list has to
  // be cut to exactly kSingleResultCount.
  ASSERT_EQ(got.results.size(), kSingleResultCount);
  EXPECT_EQ(got.results.front().ratio, 1.0);
  for (std::size_t i = 1; i < got.results.size(); ++i) {
    EXPECT_GE(got.results[i - 1].value, got.results[i].value);
    // The ratio is recomputed here by a division of its own, so this allows the last few bits to
    // differ. The leading ratio above has to be exactly 1.0.
    EXPECT_DOUBLE_EQ(got.results[i].ratio, got.results[i].value / got.results.front().value);
  }
}

TEST(OptimizerEdges, MainStatFilterKeepsListedStatsAndEveryFlowerAndFeather) {
  const std::vector<Artifact> pool = random_pool(8, {3, 3, 6, 6, 6});
  OptimizeArtifactInterface r = hu_tao_request();
  r.filter = ArtifactFilterConfig{};
  r.filter->sand_main_stat = std::vector<StatName>{StatName::HPPercentage};
  r.filter->goblet_main_stat = std::vector<StatName>{};  // empty: everything
  const SingleOptimization got = run(r, pool);
  // Relies on seed 8 drawing at least one HP% sand. Another seed or a changed generator could
  // leave none, and the loop below would then check nothing.
  ASSERT_FALSE(got.results.empty());
  for (const auto& e : got.results) EXPECT_EQ(e.artifacts[2]->main_stat.first, StatName::HPPercentage);
  // Calls the filter directly because the search result shows just the winning pieces, not how
  // many were kept.
  const std::vector<const Artifact*> kept = apply_main_stat_filter(artifact_refs(pool), r.filter);
  std::size_t sands = 0, others = 0;
  for (const Artifact& a : pool) {
    // Adds 1 for each sand with the listed main stat and 0 for the rest, which are the pieces the
    // filter drops.
    if (a.slot == S::Sand) sands += a.main_stat.first == StatName::HPPercentage;
    else ++others;  // flowers, feathers, every goblet (empty list) and every head (no list)
  }
  EXPECT_EQ(kept.size(), sands + others);
}

}  // namespace
}  // namespace zelo
