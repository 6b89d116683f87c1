// AetherHydro: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/pyro_hydro/gen_tables.py; the behaviour lives in aether_hydro.cpp.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::aether_hydro {

using namespace ::zelo::rows;

// Each array holds fifteen fractions, one per talent level from 1 to 15, so 0.4446 in the first
// column means 44.46% of ATK once a row wraps it in atk(). The group tag names the talent the
// figures belong to; a wrong tag would tie them to another talent's level.
inline constexpr Param kNormalP1 = {{0.4446, 0.4808, 0.517, 0.5687, 0.6049, 0.6463, 0.7031, 0.76, 0.8169, 0.8789, 0.9409, 1.003, 1.065, 1.1271, 1.1891}, TalentGroup::Normal};
inline constexpr Param kNormalP2 = {{0.4343, 0.4697, 0.505, 0.5555, 0.5909, 0.6313, 0.6868, 0.7424, 0.7979, 0.8585, 0.9191, 0.9797, 1.0403, 1.1009, 1.1615}, TalentGroup::Normal};
inline constexpr Param kNormalP3 = {{0.5298, 0.5729, 0.616, 0.6776, 0.7207, 0.77, 0.8378, 0.9055, 0.9733, 1.0472, 1.1211, 1.195, 1.269, 1.3429, 1.4168}, TalentGroup::Normal};
inline constexpr Param kNormalP4 = {{0.5831, 0.6305, 0.678, 0.7458, 0.7933, 0.8475, 0.9221, 0.9967, 1.0712, 1.1526, 1.234, 1.3153, 1.3967, 1.478, 1.5594}, TalentGroup::Normal};
inline constexpr Param kNormalP5 = {{0.7078, 0.7654, 0.823, 0.9053, 0.9629, 1.0288, 1.1193, 1.2098, 1.3003, 1.3991, 1.4979, 1.5966, 1.6954, 1.7941, 1.8929}, TalentGroup::Normal};
inline constexpr Param kNormalP6 = {{0.559, 0.6045, 0.65, 0.715, 0.7605, 0.8125, 0.884, 0.9555, 1.027, 1.105, 1.183, 1.261, 1.339, 1.417, 1.495}, TalentGroup::Normal};
inline constexpr Param kNormalP7 = {{0.7224, 0.7812, 0.84, 0.924, 0.9828, 1.05, 1.1424, 1.2348, 1.3272, 1.428, 1.5288, 1.6296, 1.7304, 1.8312, 1.932}, TalentGroup::Normal};
// The suffixes have gaps and don't count rows: this one feeds Plunging1, row 7. The Normal group
// covers charged and plunging hits too.
inline constexpr Param kNormalP9 = {{0.6393, 0.6914, 0.7434, 0.8177, 0.8698, 0.9293, 1.011, 1.0928, 1.1746, 1.2638, 1.353, 1.4422, 1.5314, 1.6206, 1.7098}, TalentGroup::Normal};
inline constexpr Param kNormalP10 = {{1.2784, 1.3824, 1.4865, 1.6351, 1.7392, 1.8581, 2.0216, 2.1851, 2.3486, 2.527, 2.7054, 2.8838, 3.0622, 3.2405, 3.4189}, TalentGroup::Normal};
inline constexpr Param kNormalP11 = {{1.5968, 1.7267, 1.8567, 2.0424, 2.1723, 2.3209, 2.5251, 2.7293, 2.9336, 3.1564, 3.3792, 3.602, 3.8248, 4.0476, 4.2704}, TalentGroup::Normal};
inline constexpr Param kSkillP1 = {{0.328, 0.3526, 0.3772, 0.41, 0.4346, 0.4592, 0.492, 0.5248, 0.5576, 0.5904, 0.6232, 0.656, 0.697, 0.738, 0.779}, TalentGroup::Skill};
// Feeds E1, the closing hit, while kSkillP1 feeds E2, so suffix and entry number cross over here.
inline constexpr Param kSkillP2 = {{1.8928, 2.0348, 2.1767, 2.366, 2.508, 2.6499, 2.8392, 3.0285, 3.2178, 3.407, 3.5963, 3.7856, 4.0222, 4.2588, 4.4954}, TalentGroup::Skill};
// Equal to kSkillP1 column by column, yet E3 reads this copy, so a change to one leaves the other
// entry untouched.
inline constexpr Param kSkillP3 = {{0.328, 0.3526, 0.3772, 0.41, 0.4346, 0.4592, 0.492, 0.5248, 0.5576, 0.5904, 0.6232, 0.656, 0.697, 0.738, 0.779}, TalentGroup::Skill};
// No row uses this one. damage_entry adds it to E2 as a share of max HP when the suffusion option
// is set; in the row it would apply without that condition. At 30,000 HP the first column gives
// 0.0064 * 30,000 = 192.
inline constexpr Param kSkillP6 = {{0.0064, 0.0069, 0.0074, 0.008, 0.0085, 0.009, 0.0096, 0.0102, 0.0109, 0.0115, 0.0122, 0.0128, 0.0136, 0.0144, 0.0152}, TalentGroup::Skill};
inline constexpr Param kBurstP1 = {{1.0187, 1.0951, 1.1715, 1.2733, 1.3497, 1.4261, 1.528, 1.6299, 1.7317, 1.8336, 1.9355, 2.0373, 2.1647, 2.292, 2.4193}, TalentGroup::Burst};

// Entry positions, named by their identifiers.
enum class Id : int {
    // Counting starts at 0 and each enumerator is the index of its row in kRows, so both lists
    // must change together.
    Normal1,
    Normal2,
    Normal3,
    Normal4,
    Normal5,
    Charged11,
    Charged12,
    Plunging1,
    Plunging2,
    Plunging3,
    // Value 10. damage_entry compares the index with E1 and E2 to choose its extras, so a row
    // inserted above must also be inserted here.
    E1,
    E2,
    E3,
    Q1,
};

// Rows hold only the unconditional part of a hit: element, skill type and scaling.
inline constexpr EntryRow kRows[] = {
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP2)}},  // Normal2
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal3
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP4)}},  // Normal4
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP5)}},  // Normal5
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP6)}},  // Charged11
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP7)}},  // Charged12
    {Element::Physical, SkillType::PlungingAttackInAction, {atk(kNormalP9)}},  // Plunging1
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP10)}},  // Plunging2
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP11)}},  // Plunging3
    {Element::Hydro, SkillType::ElementalSkill, {atk(kSkillP2)}},  // E1
    {Element::Hydro, SkillType::ElementalSkill, {atk(kSkillP1)}},  // E2
    {Element::Hydro, SkillType::ElementalSkill, {atk(kSkillP3)}},  // E3
    {Element::Hydro, SkillType::ElementalBurst, {atk(kBurstP1)}},  // Q1
};

// Checks the count alone: Q1 is 13, hence 14 rows. Two swapped rows would still compile.
static_assert(std::size(kRows) == 14);

}  // namespace zelo::aether_hydro
