// Lauma's numbers shared by her own effects, her party buffs and her target
// function.
#pragma once

#include "core/character/character.h"
#include "core/character/entry_rows.h"

namespace zelo::lauma {

// Pale Hymn per point of her mastery: Bloom, Hyperbloom and Burgeon, and
// Lunar-Bloom. Kept at the game's full precision: they multiply a mastery of a
// thousand or more.
inline constexpr TalentTable kPaleHymnBloom = {2.7776, 2.98592, 3.19424, 3.472, 3.68032, 3.88864, 4.1664, 4.44416, 4.72192, 4.99968, 5.27744, 5.5552, 5.9024, 6.2496, 6.5968};
inline constexpr TalentTable kPaleHymnLunarBloom = {2.2224, 2.38908, 2.55576, 2.778, 2.94468, 3.11136, 3.3336, 3.55584, 3.77808, 4.00032, 4.22256, 4.4448, 4.7226, 5.0004, 5.2782};
// The second constellation's further increase per point of mastery.
inline constexpr double kC2PaleHymnBloom = 5.0;
inline constexpr double kC2PaleHymnLunarBloom = 4.0;
// The second constellation at Ascendant Gleam: Lunar-Bloom DMG +40%.
inline constexpr double kC2LunarBloomBonus = 0.4;
// The sixth constellation at Ascendant Gleam: Lunar-Bloom DMG elevated by 25%.
inline constexpr double kC6Elevate = 0.25;

// Her skill lowers Dendro and Hydro RES of the opponents it hits.
inline constexpr rows::Param kSkillResMinus = {{0.025, 0.05, 0.075, 0.1, 0.125, 0.15, 0.175, 0.2, 0.225, 0.25, 0.28, 0.31, 0.34, 0.37, 0.4}, TalentGroup::Skill};

// First passive, Nascent Gleam: Bloom, Hyperbloom and Burgeon crit at 15%;
// Ascendant Gleam: Lunar-Bloom CRIT Rate +10%, CRIT DMG +20%. The two levels'
// buffs do not stack: Ascendant Gleam gives its own only.
inline constexpr double kNascentReactionCritical = 0.15;
inline constexpr double kAscendantCritical = 0.1;
inline constexpr double kAscendantCriticalDamage = 0.2;

}  // namespace zelo::lauma
