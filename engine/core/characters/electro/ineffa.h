// Ineffa's numbers shared by her own effects and the buffs she gives her party.
#pragma once

#include <algorithm>

namespace zelo::ineffa {

// Parameter Permutation (second passive): mastery of 6% of her ATK.
inline constexpr double kPermutationShare = 0.06;

// Carrier Flow Composite (first constellation): Lunar-Charged DMG +2.5% per
// 100 ATK, at most 50%.
constexpr double carrier_flow_bonus(double atk) { return std::min(std::max(atk, 0.0) / 100.0 * 0.025, 0.5); }

}  // namespace zelo::ineffa
