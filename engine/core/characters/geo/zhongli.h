// Zhongli's numbers shared with his target function: Planet Befall.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::zhongli {

inline constexpr rows::Param kBurstP1 = {{4.0108, 4.4444, 4.878, 5.42, 5.9078, 6.3956, 7.046, 7.6964, 8.3468, 8.9972, 9.6476, 10.298, 10.84, 11.382, 11.924}, TalentGroup::Burst};

}  // namespace zelo::zhongli
