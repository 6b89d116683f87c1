// The benchmark collections' unrounded rolls: each shows as its tier, and
// summed rolls stay unrounded.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/apps/collection_generator.h"

namespace zelo {
namespace {

bool shown_whole(StatName s) {
  return s == StatName::HPFixed || s == StatName::ATKFixed || s == StatName::DEFFixed ||
         s == StatName::ElementalMastery;
}

TEST(CollectionGenerator, UnroundedRollsShowAsTheirTiers) {
  for (StatName s : kSubStatPool)
    for (int t = 0; t < 4; ++t) {
      const double exact = bench::detail::exact_roll_value(s, t);
      const double step = shown_whole(s) ? 1.0 : 0.001;
      const double shown = sub_stat_roll_value(s, t, RarityColumn::FiveStar);
      EXPECT_EQ(std::llround(exact / step), std::llround(shown / step)) << static_cast<int>(s) << " tier " << t;
      // Rounding leaves a whole step of freedom at most; a top roll chosen
      // far from the shown ones would still round right only by luck.
      EXPECT_LT(std::abs(exact - shown), step / 2) << static_cast<int>(s) << " tier " << t;
    }
}

TEST(CollectionGenerator, ExactRollsChangeOnlyTheSubStatValues) {
  bench::CollectionShape shape;
  shape.per_slot = 40;
  const std::vector<Artifact> shown = bench::generate_collection(shape);
  shape.exact_rolls = true;
  const std::vector<Artifact> exact = bench::generate_collection(shape);
  ASSERT_EQ(shown.size(), exact.size());
  int off_the_shown_sum = 0;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    EXPECT_EQ(shown[i].set_name, exact[i].set_name);
    EXPECT_EQ(shown[i].main_stat, exact[i].main_stat);
    ASSERT_EQ(shown[i].sub_stats.size(), exact[i].sub_stats.size());
    for (std::size_t k = 0; k < shown[i].sub_stats.size(); ++k) {
      const auto& [stat, value] = exact[i].sub_stats[k];
      EXPECT_EQ(stat, shown[i].sub_stats[k].first);
      // Six rolls at most, each within half a shown step of its tier.
      const double step = shown_whole(stat) ? 1.0 : 0.001;
      EXPECT_LE(std::abs(value - shown[i].sub_stats[k].second), 3 * step);
      off_the_shown_sum += std::abs(value - shown[i].sub_stats[k].second) > step * 1e-6;
    }
  }
  EXPECT_GT(off_the_shown_sum, static_cast<int>(shown.size()));  // most sub stats differ from the shown sums
}

}  // namespace
}  // namespace zelo
