// The traveller's sword string, the same for every element it resonates with:
// the game's normal, charged and plunging attack parameters (rounded to 4
// decimals). Each element's member keeps its own rows on these.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::traveller {

using rows::Param;

// These tables come without rows or entry positions, so a changed number reaches every member that
// builds its rows on them. Columns run from level 1 to 15 and follow the normal attack's level: at
// level 10 this one gives 0.8789 of the scaling stat.
inline constexpr Param kNormalP1 = {{0.4446, 0.4808, 0.517, 0.5687, 0.6049, 0.6463, 0.7031, 0.76, 0.8169, 0.8789, 0.9409, 1.003, 1.065, 1.1271, 1.1891}, TalentGroup::Normal};
inline constexpr Param kNormalP2 = {{0.4343, 0.4697, 0.505, 0.5555, 0.5909, 0.6313, 0.6868, 0.7424, 0.7979, 0.8585, 0.9191, 0.9797, 1.0403, 1.1009, 1.1615}, TalentGroup::Normal};
inline constexpr Param kNormalP3 = {{0.5298, 0.5729, 0.616, 0.6776, 0.7207, 0.77, 0.8378, 0.9055, 0.9733, 1.0472, 1.1211, 1.195, 1.269, 1.3429, 1.4168}, TalentGroup::Normal};
inline constexpr Param kNormalP4 = {{0.5831, 0.6305, 0.678, 0.7458, 0.7933, 0.8475, 0.9221, 0.9967, 1.0712, 1.1526, 1.234, 1.3153, 1.3967, 1.478, 1.5594}, TalentGroup::Normal};
inline constexpr Param kNormalP5 = {{0.7078, 0.7654, 0.823, 0.9053, 0.9629, 1.0288, 1.1193, 1.2098, 1.3003, 1.3991, 1.4979, 1.5966, 1.6954, 1.7941, 1.8929}, TalentGroup::Normal};
inline constexpr Param kNormalP6 = {{0.559, 0.6045, 0.65, 0.715, 0.7605, 0.8125, 0.884, 0.9555, 1.027, 1.105, 1.183, 1.261, 1.339, 1.417, 1.495}, TalentGroup::Normal};
inline constexpr Param kNormalP7 = {{0.7224, 0.7812, 0.84, 0.924, 0.9828, 1.05, 1.1424, 1.2348, 1.3272, 1.428, 1.5288, 1.6296, 1.7304, 1.8312, 1.932}, TalentGroup::Normal};
// The suffix jumps from 7 to 9. This table and the next two hold the same values as kNormalP8 to
// kNormalP10 in zelo::durin, one number lower there, so a row copied between the two namespaces
// can compile and still pick the wrong plunge multiplier.
inline constexpr Param kNormalP9 = {{0.6393, 0.6914, 0.7434, 0.8177, 0.8698, 0.9293, 1.011, 1.0928, 1.1746, 1.2638, 1.353, 1.4422, 1.5314, 1.6206, 1.7098}, TalentGroup::Normal};
inline constexpr Param kNormalP10 = {{1.2784, 1.3824, 1.4865, 1.6351, 1.7392, 1.8581, 2.0216, 2.1851, 2.3486, 2.527, 2.7054, 2.8838, 3.0622, 3.2405, 3.4189}, TalentGroup::Normal};
// The largest multiplier here, about 2.5 times kNormalP9 at equal level (1.5968 against 0.6393 at
// level 1).
inline constexpr Param kNormalP11 = {{1.5968, 1.7267, 1.8567, 2.0424, 2.1723, 2.3209, 2.5251, 2.7293, 2.9336, 3.1564, 3.3792, 3.602, 3.8248, 4.0476, 4.2704}, TalentGroup::Normal};

}  // namespace zelo::traveller
