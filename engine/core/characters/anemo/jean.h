// Jean's numbers shared with her target function: the burst's hit (P1) and
// the heal of its activation (P3 of ATK plus the flat P4).
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::jean {

inline constexpr rows::Param kBurstP1 = {{4.248, 4.5666, 4.8852, 5.31, 5.6286, 5.9472, 6.372, 6.7968, 7.2216, 7.6464, 8.0712, 8.496, 9.027, 9.558, 10.089}, TalentGroup::Burst};
inline constexpr rows::Param kBurstP3 = {{2.512, 2.7004, 2.8888, 3.14, 3.3284, 3.5168, 3.768, 4.0192, 4.2704, 4.5216, 4.7728, 5.024, 5.338, 5.652, 5.966}, TalentGroup::Burst};
inline constexpr rows::Param kBurstP4 = {{1540.3248, 1694.3788, 1861.2705, 2041, 2233.5674, 2438.9727, 2657.2156, 2888.2964, 3132.215, 3388.9717, 3658.566, 3940.998, 4236.268, 4544.376, 4865.3213}, TalentGroup::Burst};

}  // namespace zelo::jean
