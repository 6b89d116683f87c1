#include "app/potential/artifact_eff.h"

namespace zelo {

ArtifactEff::ArtifactEff(const ArtifactEffParams& p) : params_(p) {
  for (std::size_t i = 0; i < kArtifactEffStats.size(); ++i)
    if (p.use[i]) used_.push_back(kArtifactEffStats[i]);
}

double ArtifactEff::score(const Artifact& a) const {
  const RarityColumn column = upgrades::column(a);
  std::array<double, 10> count{};
  for (const StatValue& s : a.sub_stats)
    for (std::size_t i = 0; i < kArtifactEffStats.size(); ++i)
      if (kArtifactEffStats[i] == s.first) count[i] += s.second / sub_stat_roll_value(s.first, 3, column);
  double total = 0.0;
  for (std::size_t i = 0; i < kArtifactEffStats.size(); ++i)
    if (params_.use[i]) total += params_.weight[i] * count[i];
  return total;
}

}  // namespace zelo
