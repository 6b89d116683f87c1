// Albedo's numbers shared with his target function: the Transient Blossom
// (skill P2, of DEF) and the burst's hit and Fatal Blossoms (P1, P2).
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::albedo {

inline constexpr rows::Param kSkillP2 = {{1.336, 1.4362, 1.5364, 1.67, 1.7702, 1.8704, 2.004, 2.1376, 2.2712, 2.4048, 2.5384, 2.672, 2.839, 3.006, 3.173}, TalentGroup::Skill};
inline constexpr rows::Param kBurstP1 = {{3.672, 3.9474, 4.2228, 4.59, 4.8654, 5.1408, 5.508, 5.8752, 6.2424, 6.6096, 6.9768, 7.344, 7.803, 8.262, 8.721}, TalentGroup::Burst};
inline constexpr rows::Param kBurstP2 = {{0.72, 0.774, 0.828, 0.9, 0.954, 1.008, 1.08, 1.152, 1.224, 1.296, 1.368, 1.44, 1.53, 1.62, 1.71}, TalentGroup::Burst};

// Fatal Reckoning at its four stacks: 30% DEF each (second constellation).
inline constexpr double kFatalReckoningDefRatio = 1.2;

}  // namespace zelo::albedo
