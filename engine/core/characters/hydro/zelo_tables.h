// Zelo: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/pyro_hydro/gen_tables.py; the behaviour lives in zelo.cpp.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::zelo {

using namespace ::zelo::rows;

// Shares of ATK by talent level, 37.6% in the first column. kNormalP1 to kNormalP4 map straight
// onto Normal1 to Normal4, and kNormalP5 is the single charged multiplier.
inline constexpr Param kNormalP1 = {{0.376, 0.4042, 0.4324, 0.47, 0.4982, 0.5264, 0.564, 0.6016, 0.6392, 0.6768, 0.7144, 0.752, 0.799, 0.846, 0.893}, TalentGroup::Normal};
inline constexpr Param kNormalP2 = {{0.36, 0.387, 0.414, 0.45, 0.477, 0.504, 0.54, 0.576, 0.612, 0.648, 0.684, 0.72, 0.765, 0.81, 0.855}, TalentGroup::Normal};
inline constexpr Param kNormalP3 = {{0.448, 0.4816, 0.5152, 0.56, 0.5936, 0.6272, 0.672, 0.7168, 0.7616, 0.8064, 0.8512, 0.896, 0.952, 1.008, 1.064}, TalentGroup::Normal};
inline constexpr Param kNormalP4 = {{0.5616, 0.6037, 0.6458, 0.702, 0.7441, 0.7862, 0.8424, 0.8986, 0.9547, 1.0109, 1.067, 1.1232, 1.1934, 1.2636, 1.3338}, TalentGroup::Normal};
inline constexpr Param kNormalP5 = {{1.4972, 1.6095, 1.7218, 1.8715, 1.9838, 2.0961, 2.2458, 2.3955, 2.5452, 2.695, 2.8507, 3.0543, 3.2579, 3.4615, 3.6651}, TalentGroup::Normal};
// There is no kNormalP6 between the charged and plunge arrays, so Plunging1 starts at 7. Keep the
// number, since the rows refer to it by name.
inline constexpr Param kNormalP7 = {{0.5683, 0.6145, 0.6608, 0.7269, 0.7731, 0.826, 0.8987, 0.9714, 1.0441, 1.1234, 1.2027, 1.282, 1.3612, 1.4405, 1.5198}, TalentGroup::Normal};
inline constexpr Param kNormalP8 = {{1.1363, 1.2288, 1.3213, 1.4535, 1.5459, 1.6517, 1.797, 1.9423, 2.0877, 2.2462, 2.4048, 2.5634, 2.7219, 2.8805, 3.039}, TalentGroup::Normal};
inline constexpr Param kNormalP9 = {{1.4193, 1.5349, 1.6504, 1.8154, 1.931, 2.063, 2.2445, 2.4261, 2.6076, 2.8057, 3.0037, 3.2018, 3.3998, 3.5979, 3.7959}, TalentGroup::Normal};
inline constexpr Param kSkillP1 = {{0.32, 0.344, 0.368, 0.4, 0.424, 0.448, 0.48, 0.512, 0.544, 0.576, 0.608, 0.64, 0.68, 0.72, 0.76}, TalentGroup::Skill};
// Feeds E2 and is 4.15 times kSkillP1 in the first column (0.32 against 1.328). Each has its own
// row and no row adds them.
inline constexpr Param kSkillP2 = {{1.328, 1.4276, 1.5272, 1.66, 1.7596, 1.8592, 1.992, 2.1248, 2.2576, 2.3904, 2.5232, 2.656, 2.822, 2.988, 3.154}, TalentGroup::Skill};
// Q1 reads parameter 2 of the burst, so the entry's digit says nothing about the parameter's
// number.
inline constexpr Param kBurstP2 = {{4.424, 4.7558, 5.0876, 5.53, 5.8618, 6.1936, 6.636, 7.0784, 7.5208, 7.9632, 8.4056, 8.848, 9.401, 9.954, 10.507}, TalentGroup::Burst};
// Climbs by 0.02 a column from 0.42 to 0.6 in the tenth and then stays there, so levels beyond the
// tenth gain nothing. The repeated 0.6 fills the array out to the fifteen columns the others have.
inline constexpr Param kBurstP10 = {{0.42, 0.44, 0.46, 0.48, 0.5, 0.52, 0.54, 0.56, 0.58, 0.6, 0.6, 0.6, 0.6, 0.6, 0.6}, TalentGroup::Burst};

// Entry positions, named by their identifiers.
enum class Id : int {
    // Counts from 0, so Charged is 4, E1 is 8 and Q1 is 10. These are the indices of kRows.
    Normal1,
    Normal2,
    Normal3,
    Normal4,
    Charged,
    Plunging1,
    Plunging2,
    Plunging3,
    E1,
    E2,
    Q1,
};

// Every row is Hydro, plunges included, so the bonus that create_effect derives from recharge
// applies to all of them: a recharge of 1.5 gives 0.2 * 1.5 = 0.3. zelo.cpp reaches this array as
// zelo::kRows because, inside the outer namespace, that name finds the nested one first.
inline constexpr EntryRow kRows[] = {
    {Element::Hydro, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {Element::Hydro, SkillType::NormalAttack, {atk(kNormalP2)}},  // Normal2
    {Element::Hydro, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal3
    {Element::Hydro, SkillType::NormalAttack, {atk(kNormalP4)}},  // Normal4
    {Element::Hydro, SkillType::ChargedAttack, {atk(kNormalP5)}},  // Charged
    {Element::Hydro, SkillType::PlungingAttackInAction, {atk(kNormalP7)}},  // Plunging1
    {Element::Hydro, SkillType::PlungingAttackOnGround, {atk(kNormalP8)}},  // Plunging2
    {Element::Hydro, SkillType::PlungingAttackOnGround, {atk(kNormalP9)}},  // Plunging3
    {Element::Hydro, SkillType::ElementalSkill, {atk(kSkillP1)}},  // E1
    {Element::Hydro, SkillType::ElementalSkill, {atk(kSkillP2)}},  // E2
    {Element::Hydro, SkillType::ElementalBurst, {atk(kBurstP2)}},  // Q1
};

// Fixes the length at 11 rows; the match between each row and its Id still has to be checked by
// eye.
static_assert(std::size(kRows) == 11);

}  // namespace zelo::zelo
