// Xinyan: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/pyro_hydro/gen_tables.py; the behaviour lives in xinyan.cpp.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::xinyan {

using namespace ::zelo::rows;

// Holds the multipliers and hit descriptions for Xinyan's 13 entries. In xinyan.cpp a row is
// applied first, and the element and skill type it yields then select the extras: the shield bonus
// looks at the element, the DEF share at the skill type, and the guaranteed crit at the Id.
// Changing a row's element or type here thus changes which passives and constellations reach it,
// not just its label.
inline constexpr Param kNormalP1 = {{0.7654, 0.8277, 0.89, 0.979, 1.0413, 1.1125, 1.2104, 1.3083, 1.4062, 1.513, 1.6198, 1.7266, 1.8334, 1.9402, 2.047}, TalentGroup::Normal};
inline constexpr Param kNormalP2 = {{0.7396, 0.7998, 0.86, 0.946, 1.0062, 1.075, 1.1696, 1.2642, 1.3588, 1.462, 1.5652, 1.6684, 1.7716, 1.8748, 1.978}, TalentGroup::Normal};
inline constexpr Param kNormalP3 = {{0.9546, 1.0323, 1.11, 1.221, 1.2987, 1.3875, 1.5096, 1.6317, 1.7538, 1.887, 2.0202, 2.1534, 2.2866, 2.4198, 2.553}, TalentGroup::Normal};
inline constexpr Param kNormalP4 = {{1.1584, 1.2527, 1.347, 1.4817, 1.576, 1.6838, 1.8319, 1.9801, 2.1283, 2.2899, 2.4515, 2.6132, 2.7748, 2.9365, 3.0981}, TalentGroup::Normal};
// P5 and P6 belong to the two charged rows, the ones that gain half of DEF as ATK at the sixth
// constellation: 800 DEF adds 400 ATK before these ratios count.
inline constexpr Param kNormalP5 = {{0.6255, 0.6764, 0.7273, 0.8, 0.8509, 0.9091, 0.9891, 1.0691, 1.1491, 1.2364, 1.3236, 1.4109, 1.4982, 1.5855, 1.6727}, TalentGroup::Normal};
inline constexpr Param kNormalP6 = {{1.1309, 1.223, 1.315, 1.4465, 1.5386, 1.6438, 1.7884, 1.9331, 2.0777, 2.2355, 2.3933, 2.5511, 2.7089, 2.8667, 3.0245}, TalentGroup::Normal};
inline constexpr Param kNormalP9 = {{0.7459, 0.8066, 0.8673, 0.954, 1.0147, 1.0841, 1.1795, 1.2749, 1.3703, 1.4744, 1.5785, 1.6826, 1.7866, 1.8907, 1.9948}, TalentGroup::Normal};
inline constexpr Param kNormalP10 = {{1.4914, 1.6128, 1.7342, 1.9077, 2.0291, 2.1678, 2.3586, 2.5493, 2.7401, 2.9482, 3.1563, 3.3644, 3.5725, 3.7806, 3.9887}, TalentGroup::Normal};
inline constexpr Param kNormalP11 = {{1.8629, 2.0145, 2.1662, 2.3828, 2.5344, 2.7077, 2.946, 3.1842, 3.4225, 3.6825, 3.9424, 4.2023, 4.4623, 4.7222, 4.9821}, TalentGroup::Normal};
inline constexpr Param kSkillP1 = {{1.696, 1.8232, 1.9504, 2.12, 2.2472, 2.3744, 2.544, 2.7136, 2.8832, 3.0528, 3.2224, 3.392, 3.604, 3.816, 4.028}, TalentGroup::Skill};
// The skill group jumps from P1 to P8; the names follow parameter numbers, so E2 pairs with P8,
// not P2.
inline constexpr Param kSkillP8 = {{0.336, 0.3612, 0.3864, 0.42, 0.4452, 0.4704, 0.504, 0.5376, 0.5712, 0.6048, 0.6384, 0.672, 0.714, 0.756, 0.798}, TalentGroup::Skill};
inline constexpr Param kBurstP1 = {{3.408, 3.6636, 3.9192, 4.26, 4.5156, 4.7712, 5.112, 5.4528, 5.7936, 6.1344, 6.4752, 6.816, 7.242, 7.668, 8.094}, TalentGroup::Burst};
inline constexpr Param kBurstP2 = {{0.4, 0.43, 0.46, 0.5, 0.53, 0.56, 0.6, 0.64, 0.68, 0.72, 0.76, 0.8, 0.85, 0.9, 0.95}, TalentGroup::Burst};

// Entry positions, named by their identifiers.
enum class Id : int {
    Normal1,
    Normal2,
    Normal3,
    Normal4,
    Charged1,
    Charged2,
    Plunging1,
    Plunging2,
    Plunging3,
    E1,
    E2,
    // Position 11, tested by name for the second constellation's crit. Q2 follows it and does not
    // get that crit.
    Q1,
    Q2,
};

inline constexpr EntryRow kRows[] = {
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP2)}},  // Normal2
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal3
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP4)}},  // Normal4
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP5)}},  // Charged1
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP6)}},  // Charged2
    {Element::Physical, SkillType::PlungingAttackInAction, {atk(kNormalP9)}},  // Plunging1
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP10)}},  // Plunging2
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP11)}},  // Plunging3
    {Element::Pyro, SkillType::ElementalSkill, {atk(kSkillP1)}},  // E1
    {Element::Pyro, SkillType::ElementalSkill, {atk(kSkillP8)}},  // E2
    {Element::Physical, SkillType::ElementalBurst, {atk(kBurstP1)}},  // Q1
    {Element::Pyro, SkillType::ElementalBurst, {atk(kBurstP2)}},  // Q2
};

// Guards the number of rows; the pairing of Q1 with its Physical row still rests on the order
// above.
static_assert(std::size(kRows) == 13);

}  // namespace zelo::xinyan
