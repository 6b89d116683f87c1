// Xiao's numbers shared with his target function: the plunge during the fall
// (P11) and the burst's attack bonus (P1).
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::xiao {

inline constexpr rows::Param kNormalP11 = {{0.8183, 0.8849, 0.9516, 1.0467, 1.1133, 1.1894, 1.2941, 1.3988, 1.5035, 1.6176, 1.7318, 1.846, 1.9602, 2.0744, 2.1886}, TalentGroup::Normal};
inline constexpr rows::Param kBurstP1 = {{0.5845, 0.6195, 0.6545, 0.7, 0.735, 0.77, 0.8155, 0.861, 0.9065, 0.952, 0.9975, 1.043, 1.0885, 1.134, 1.1795}, TalentGroup::Burst};

}  // namespace zelo::xiao
