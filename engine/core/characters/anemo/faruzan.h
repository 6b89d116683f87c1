// Faruzan's numbers shared with her party buff: the burst's Anemo bonus and
// the share of her base ATK added by Hurricane Guard (second passive).
#pragma once

#include "core/character/character.h"

namespace zelo::faruzan {

inline constexpr TalentTable kBurstP2 = {0.18,  0.1935, 0.207, 0.225, 0.2385, 0.252, 0.27,  0.288,
                                         0.306, 0.324,  0.342, 0.36,  0.3825, 0.405, 0.4275};
inline constexpr double kHurricaneGuard = 0.32;
inline constexpr double kBaleResMinus = 0.3;
inline constexpr double kC6CritDamage = 0.4;

}  // namespace zelo::faruzan
