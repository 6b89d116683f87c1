// Xianyun's passives, shared by her effect and her party buffs.
#pragma once

#include <algorithm>
#include <cmath>

namespace zelo::xianyun {

// Galefeather Pursuit: plunging crit rate by Storm Pinion stacks (0 to 4); a
// fractional stack count (a share of the time) interpolates.
inline double storm_pinion_crit(double stacks) {
  constexpr double kByStacks[5] = {0.0, 0.04, 0.06, 0.08, 0.1};
  const double s = std::clamp(stacks, 0.0, 4.0);
  const int low = static_cast<int>(std::floor(s));
  if (low == 4) return kByStacks[4];
  return kByStacks[low] + (kByStacks[low + 1] - kByStacks[low]) * (s - low);
}

// Consider, the Adeptus in Her Realm: plunge shockwave damage from her ATK,
// doubled with its cap by her second constellation.
inline double adeptal_assistance(double atk, bool c2) {
  return c2 ? std::min(4.0 * atk, 18000.0) : std::min(2.0 * atk, 9000.0);
}

}  // namespace zelo::xianyun
