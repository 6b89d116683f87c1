/*
 * Totals the artifact's stats by name, then adds them up as weighted rolls.
 */
#include "app/common/roll_score.h"

namespace zelo {

double weighted_roll_count(const OptimizationHint& hint, const Artifact& a) {
  std::array<double, kStatCount> v{};
  v[static_cast<int>(a.main_stat.first)] += a.main_stat.second;
  for (const StatValue& s : a.sub_stats) v[static_cast<int>(s.first)] += s.second;
  double raw = 0.0;
  // With weight 0.5 and normaliser 23, a total of 46 adds 1.0.
  for (int s = 0; s < kStatCount; ++s)
    if (v[s] != 0.0) raw += hint.weight_of(static_cast<StatName>(s)) * v[s] / kRollNormalisers[s];
  return raw;
}

}  // namespace zelo
