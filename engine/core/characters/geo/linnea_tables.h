// Linnea's talent parameters of the game, at the game's full precision (as
// Zibai's, whose Lunar-Crystallize hits they share the formula of), and the
// Field Catalog numbers her effect, entries and party buff share.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::linnea {

inline constexpr rows::Param kNormalP1 = {{0.589969, 0.637989, 0.68601, 0.754611, 0.802632, 0.857513, 0.932974, 1.008435, 1.083896, 1.166217, 1.248538, 1.330859, 1.413181, 1.495502, 1.577823}, TalentGroup::Normal};
inline constexpr rows::Param kNormalP2 = {{0.511519, 0.553155, 0.59479, 0.654269, 0.695904, 0.743488, 0.808914, 0.874341, 0.939768, 1.011143, 1.082518, 1.153893, 1.225267, 1.296642, 1.368017}, TalentGroup::Normal};
inline constexpr rows::Param kNormalP3 = {{0.816312, 0.882756, 0.9492, 1.04412, 1.110564, 1.1865, 1.290912, 1.395324, 1.499736, 1.61364, 1.727544, 1.841448, 1.955352, 2.069256, 2.18316}, TalentGroup::Normal};
inline constexpr rows::Param kNormalP4 = {{0.4386, 0.4743, 0.51, 0.561, 0.5967, 0.6375, 0.6936, 0.7497, 0.8058, 0.867, 0.9282, 0.9894, 1.0506, 1.1118, 1.173}, TalentGroup::Normal};
inline constexpr rows::Param kNormalP5 = {{1.24, 1.333, 1.426, 1.55, 1.643, 1.736, 1.86, 1.984, 2.108, 2.232, 2.356, 2.48, 2.635, 2.79, 2.945}, TalentGroup::Normal};
inline constexpr rows::Param kNormalP6 = {{0.568288, 0.614544, 0.6608, 0.72688, 0.773136, 0.826, 0.898688, 0.971376, 1.044064, 1.12336, 1.202656, 1.281952, 1.361248, 1.440544, 1.51984}, TalentGroup::Normal};
inline constexpr rows::Param kNormalP7 = {{1.136335, 1.228828, 1.32132, 1.453452, 1.545944, 1.65165, 1.796995, 1.94234, 2.087686, 2.246244, 2.404802, 2.563361, 2.721919, 2.880478, 3.039036}, TalentGroup::Normal};
inline constexpr rows::Param kNormalP8 = {{1.419344, 1.534872, 1.6504, 1.81544, 1.930968, 2.063, 2.244544, 2.426088, 2.607632, 2.80568, 3.003728, 3.201776, 3.399824, 3.597872, 3.79592}, TalentGroup::Normal};
inline constexpr rows::Param kSkillP1 = {{0.96, 1.032, 1.104, 1.2, 1.272, 1.344, 1.44, 1.536, 1.632, 1.728, 1.824, 1.92, 2.04, 2.16, 2.28}, TalentGroup::Skill};
inline constexpr rows::Param kSkillP2 = {{1.0, 1.075, 1.15, 1.25, 1.325, 1.4, 1.5, 1.6, 1.7, 1.8, 1.9, 2.0, 2.125, 2.25, 2.375}, TalentGroup::Skill};
inline constexpr rows::Param kSkillP3 = {{4.0, 4.3, 4.6, 5.0, 5.3, 5.6, 6.0, 6.4, 6.8, 7.2, 7.6, 8.0, 8.5, 9.0, 9.5}, TalentGroup::Skill};
inline constexpr rows::Param kBurstP1 = {{770.3755, 847.42377, 930.8927, 1020.78235, 1117.0927, 1219.8236, 1328.9753, 1444.5477, 1566.5408, 1694.9546, 1829.7891, 1971.0442, 2118.72, 2272.8164, 2433.3337}, TalentGroup::Burst};
inline constexpr rows::Param kBurstP2 = {{1.6, 1.72, 1.84, 2.0, 2.12, 2.24, 2.4, 2.56, 2.72, 2.88, 3.04, 3.2, 3.4, 3.6, 3.8}, TalentGroup::Burst};
inline constexpr rows::Param kBurstP3 = {{154.0751, 169.48476, 186.17854, 204.15646, 223.41853, 243.96474, 265.79507, 288.90955, 313.30817, 338.9909, 365.9578, 394.20883, 423.744, 454.5633, 486.66675}, TalentGroup::Burst};
inline constexpr rows::Param kBurstP4 = {{0.32, 0.344, 0.368, 0.4, 0.424, 0.448, 0.48, 0.512, 0.544, 0.576, 0.608, 0.64, 0.68, 0.72, 0.76}, TalentGroup::Burst};

// Field Catalog (first constellation): one stack adds 75% of her DEF to a
// Lunar-Crystallize hit, each of up to five stacks spent by Million Ton Crush
// 150%; her sixth constellation makes every increase 150% of itself.
inline constexpr double kFieldCatalogDef = 0.75;
inline constexpr double kCrushStackDef = 1.5;
inline constexpr int kCrushStacks = 5;
inline constexpr double kC6FieldCatalogFactor = 1.5;

}  // namespace zelo::linnea
