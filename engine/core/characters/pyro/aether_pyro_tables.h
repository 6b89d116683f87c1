// AetherPyro: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/pyro_hydro/gen_tables.py; the behaviour lives in aether_pyro.cpp.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::aether_pyro {

using namespace ::zelo::rows;

// Ratios of ATK as fractions: 0.4446 stands for 44.46%. The fifteen columns rise together, each
// normal-group row ending at about 2.67 times its first value (1.1891 / 0.4446), which gives a
// quick check on a changed number.
inline constexpr Param kNormalP1 = {{0.4446, 0.4808, 0.517, 0.5687, 0.6049, 0.6463, 0.7031, 0.76, 0.8169, 0.8789, 0.9409, 1.003, 1.065, 1.1271, 1.1891}, TalentGroup::Normal};
inline constexpr Param kNormalP2 = {{0.4343, 0.4697, 0.505, 0.5555, 0.5909, 0.6313, 0.6868, 0.7424, 0.7979, 0.8585, 0.9191, 0.9797, 1.0403, 1.1009, 1.1615}, TalentGroup::Normal};
inline constexpr Param kNormalP3 = {{0.5298, 0.5729, 0.616, 0.6776, 0.7207, 0.77, 0.8378, 0.9055, 0.9733, 1.0472, 1.1211, 1.195, 1.269, 1.3429, 1.4168}, TalentGroup::Normal};
inline constexpr Param kNormalP4 = {{0.5831, 0.6305, 0.678, 0.7458, 0.7933, 0.8475, 0.9221, 0.9967, 1.0712, 1.1526, 1.234, 1.3153, 1.3967, 1.478, 1.5594}, TalentGroup::Normal};
inline constexpr Param kNormalP5 = {{0.7078, 0.7654, 0.823, 0.9053, 0.9629, 1.0288, 1.1193, 1.2098, 1.3003, 1.3991, 1.4979, 1.5966, 1.6954, 1.7941, 1.8929}, TalentGroup::Normal};
// The two charged hits and the plunges carry TalentGroup::Normal as well. The group belongs to the
// parameter and is separate from the SkillType in the row, which tells these attacks apart.
inline constexpr Param kNormalP6 = {{0.559, 0.6045, 0.65, 0.715, 0.7605, 0.8125, 0.884, 0.9555, 1.027, 1.105, 1.183, 1.261, 1.339, 1.417, 1.495}, TalentGroup::Normal};
inline constexpr Param kNormalP7 = {{0.7224, 0.7812, 0.84, 0.924, 0.9828, 1.05, 1.1424, 1.2348, 1.3272, 1.428, 1.5288, 1.6296, 1.7304, 1.8312, 1.932}, TalentGroup::Normal};
// The numbering goes from P7 to P9, so the suffix is a label and can't be used as a position among
// these constants.
inline constexpr Param kNormalP9 = {{0.6393, 0.6914, 0.7434, 0.8177, 0.8698, 0.9293, 1.011, 1.0928, 1.1746, 1.2638, 1.353, 1.4422, 1.5314, 1.6206, 1.7098}, TalentGroup::Normal};
inline constexpr Param kNormalP10 = {{1.2784, 1.3824, 1.4865, 1.6351, 1.7392, 1.8581, 2.0216, 2.1851, 2.3486, 2.527, 2.7054, 2.8838, 3.0622, 3.2405, 3.4189}, TalentGroup::Normal};
inline constexpr Param kNormalP11 = {{1.5968, 1.7267, 1.8567, 2.0424, 2.1723, 2.3209, 2.5251, 2.7293, 2.9336, 3.1564, 3.3792, 3.602, 3.8248, 4.0476, 4.2704}, TalentGroup::Normal};
// Skill and burst ratios grow more slowly than the normal group, to 2.375 times the first column:
// 0.6669 / 0.2808 here, 10.146 / 4.272 for the burst.
inline constexpr Param kSkillP1 = {{0.2808, 0.3019, 0.3229, 0.351, 0.3721, 0.3931, 0.4212, 0.4493, 0.4774, 0.5054, 0.5335, 0.5616, 0.5967, 0.6318, 0.6669}, TalentGroup::Skill};
inline constexpr Param kSkillP2 = {{0.988, 1.0621, 1.1362, 1.235, 1.3091, 1.3832, 1.482, 1.5808, 1.6796, 1.7784, 1.8772, 1.976, 2.0995, 2.223, 2.3465}, TalentGroup::Skill};
inline constexpr Param kSkillP3 = {{0.8144, 0.8755, 0.9366, 1.018, 1.0791, 1.1402, 1.2216, 1.303, 1.3845, 1.4659, 1.5474, 1.6288, 1.7306, 1.8324, 1.9342}, TalentGroup::Skill};
inline constexpr Param kBurstP1 = {{4.272, 4.5924, 4.9128, 5.34, 5.6604, 5.9808, 6.408, 6.8352, 7.2624, 7.6896, 8.1168, 8.544, 9.078, 9.612, 10.146}, TalentGroup::Burst};

// Entry positions, named by their identifiers.
enum class Id : int {
    // Values are implicit and count from 0, so Normal1 is 0 and Q1 is 13. Inserting or moving a
    // name shifts those after it, and the rows of kRows must move in step.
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
    E1,
    E2,
    E3,
    Q1,
};

// damage_entry picks a row by the plain entry index, so position is the only link to Id: index 11
// is E2 and gives the Pyro skill row with kSkillP2. The attack rows stay Physical here because the
// turn to Pyro depends on constellation and option, and is applied to the HitSpec afterwards.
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
    {Element::Pyro, SkillType::ElementalSkill, {atk(kSkillP1)}},  // E1
    {Element::Pyro, SkillType::ElementalSkill, {atk(kSkillP2)}},  // E2
    {Element::Pyro, SkillType::ElementalSkill, {atk(kSkillP3)}},  // E3
    {Element::Pyro, SkillType::ElementalBurst, {atk(kBurstP1)}},  // Q1
};

// Stops the build when a row is added or lost, but checks the count alone: two swapped rows, or a
// change to Id without one here, still compile.
static_assert(std::size(kRows) == 14);

}  // namespace zelo::aether_pyro
