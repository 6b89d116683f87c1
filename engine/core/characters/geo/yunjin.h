// Yunjin's numbers shared with her party buff: Flying Cloud Flag Formation's
// normal-attack damage from her DEF, and its raise by her second passive.
#pragma once

#include "core/character/character.h"

namespace zelo::yunjin {

inline constexpr TalentTable kBurstDefShare = {0.3216, 0.3457, 0.3698, 0.402,  0.4261, 0.4502, 0.4824, 0.5146,
                                               0.5467, 0.5789, 0.611,  0.6432, 0.6834, 0.7236, 0.7638};
// Breaking Conventions, by the party's number of elemental types (1 to 4).
inline constexpr double kBreakingConventions[4] = {0.025, 0.05, 0.075, 0.115};

}  // namespace zelo::yunjin
