// Gorou's numbers shared with his target function and party buffs.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::gorou {

inline constexpr rows::Param kBurstP2 = {{0.613, 0.659, 0.705, 0.7663, 0.8122, 0.8582, 0.9195, 0.9808, 1.0421, 1.1034, 1.1647, 1.226, 1.3026, 1.3793, 1.4559}, TalentGroup::Burst};

// Inuzaka All-Round Defense's flat DEF for the party.
inline constexpr TalentTable kSkillDefIncrease = {206.16,  221.622, 237.084, 257.7,  273.162, 288.624, 309.24, 329.856,
                                                  350.472, 371.088, 391.704, 412.32, 438.09,  463.86,  489.63};

// His second passive: extra DEF scaling of the skill and of the burst.
inline constexpr double kSkillDefBonus = 1.56, kBurstDefBonus = 0.156;

}  // namespace zelo::gorou
