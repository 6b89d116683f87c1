// Kaedehara Kazuha's numbers shared with his target functions: the low
// plunge (P11) and the burst's damage over time (P2).
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::kaedehara_kazuha {

inline constexpr rows::Param kNormalP11 = {{1.6363, 1.7695, 1.9027, 2.093, 2.2262, 2.3784, 2.5877, 2.797, 3.0063, 3.2346, 3.4629, 3.6912, 3.9196, 4.1479, 4.3762}, TalentGroup::Normal};
inline constexpr rows::Param kBurstP2 = {{1.2, 1.29, 1.38, 1.5, 1.59, 1.68, 1.8, 1.92, 2.04, 2.16, 2.28, 2.4, 2.55, 2.7, 2.85}, TalentGroup::Burst};

}  // namespace zelo::kaedehara_kazuha
