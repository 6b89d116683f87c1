// ArtifactEff: one point per maximal roll of each counted sub stat, weighted.
#pragma once

#include <array>
#include <vector>

#include "app/potential/potential_function.h"

namespace zelo {

// The ten counted stats, in the order the score adds them.
inline constexpr std::array<StatName, 10> kArtifactEffStats = {
    StatName::ATKFixed,     StatName::ATKPercentage,  StatName::HPFixed,          StatName::HPPercentage,
    StatName::DEFFixed,     StatName::DEFPercentage,  StatName::CriticalRate,     StatName::CriticalDamage,
    StatName::ElementalMastery, StatName::Recharge};

struct ArtifactEffParams {
  std::array<bool, 10> use{};
  std::array<double, 10> weight{};
};

class ArtifactEff final : public PotentialFunction {
 public:
  explicit ArtifactEff(const ArtifactEffParams& p);

  const ExpectationEngine& engine() const override { return roll_count_engine(); }
  double score(const Artifact& a) const override;
  std::span<const StatName> used_stats() const override { return used_; }

 private:
  ArtifactEffParams params_;
  std::vector<StatName> used_;
  std::array<int, kStatCount> index_;  // StatName -> position among the ten, or -1
  std::array<double, 10> highest_five_, highest_four_;  // the highest roll tier by column
};

}  // namespace zelo
