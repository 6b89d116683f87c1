// Noelle's numbers shared with her target function: the first normal hit and
// Sweeping Time's DEF-to-ATK conversion (burst P3, plus 50% at C6).
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::noelle {

inline constexpr rows::Param kNormalP1 = {{0.7912, 0.8556, 0.92, 1.012, 1.0764, 1.15, 1.2512, 1.3524, 1.4536, 1.564, 1.6744, 1.7848, 1.8952, 2.0056, 2.116}, TalentGroup::Normal};
inline constexpr rows::Param kBurstP3 = {{0.4, 0.43, 0.46, 0.5, 0.53, 0.56, 0.6, 0.64, 0.68, 0.72, 0.76, 0.8, 0.85, 0.9, 0.95}, TalentGroup::Burst};
inline constexpr double kC6DefToAtk = 0.5;

}  // namespace zelo::noelle
