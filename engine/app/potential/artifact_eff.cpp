/*
 * Scores an artifact by its weighted number of highest-tier rolls, using tables the constructor
 * fills once so that score searches nothing.
 */
#include "app/potential/artifact_eff.h"

namespace zelo {

ArtifactEff::ArtifactEff(const ArtifactEffParams& p) : params_(p) {
  index_.fill(-1);
  for (std::size_t i = 0; i < kArtifactEffStats.size(); ++i) {
    const StatName s = kArtifactEffStats[i];
    // Must agree with the filter in score: the engines skip the tiers of a stat not listed here.
    if (p.use[i]) used_.push_back(s);
    index_[static_cast<int>(s)] = static_cast<int>(i);
    highest_five_[i] = sub_stat_roll_value(s, 3, RarityColumn::FiveStar);
    highest_four_[i] = sub_stat_roll_value(s, 3, RarityColumn::FourStar);
  }
}

double ArtifactEff::score(const Artifact& a) const {
  // The score is the inner loop of the expectation: stat lookups by table.
  const auto& highest = a.star == 5 ? highest_five_ : highest_four_;
  std::array<double, 10> count{};
  for (const StatValue& s : a.sub_stats) {
    const int i = index_[static_cast<int>(s.first)];
    // Two highest rolls count 2.0; a stat outside the ten has -1 and is skipped.
    if (i >= 0) count[i] += s.second / highest[i];
  }
  double total = 0.0;
  for (std::size_t i = 0; i < kArtifactEffStats.size(); ++i)
    if (params_.use[i]) total += params_.weight[i] * count[i];
  return total;
}

}  // namespace zelo
