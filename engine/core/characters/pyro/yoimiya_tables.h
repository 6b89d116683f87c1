// Yoimiya: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/pyro_hydro/gen_tables.py; the behaviour lives in yoimiya.cpp.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::yoimiya {

using namespace ::zelo::rows;

// Stores Yoimiya's talent values and the 13 rows as they stand outside her skill. When after_e is
// set, yoimiya.cpp applies the row, changes the element in the resulting HitSpec to Pyro and
// scales the row's damage, leaving the constant table as it was. That step is chosen by the row's
// NormalAttack type, so the type given here decides which entries the skill can change.
inline constexpr Param kNormalP1 = {{0.3564, 0.3807, 0.405, 0.4374, 0.4617, 0.4901, 0.5265, 0.563, 0.5994, 0.6359, 0.6723, 0.7088, 0.7452, 0.7817, 0.8181}, TalentGroup::Normal};
inline constexpr Param kNormalP2 = {{0.6838, 0.7304, 0.777, 0.8392, 0.8858, 0.9402, 1.0101, 1.08, 1.15, 1.2199, 1.2898, 1.3598, 1.4297, 1.4996, 1.5695}, TalentGroup::Normal};
inline constexpr Param kNormalP3 = {{0.8889, 0.9495, 1.0101, 1.0909, 1.1515, 1.2222, 1.3131, 1.404, 1.4949, 1.5859, 1.6768, 1.7677, 1.8586, 1.9495, 2.0404}, TalentGroup::Normal};
inline constexpr Param kNormalP4 = {{0.4642, 0.4959, 0.5275, 0.5697, 0.6014, 0.6383, 0.6858, 0.7332, 0.7807, 0.8282, 0.8757, 0.9231, 0.9706, 1.0181, 1.0656}, TalentGroup::Normal};
inline constexpr Param kNormalP5 = {{1.0586, 1.1308, 1.203, 1.2992, 1.3714, 1.4556, 1.5639, 1.6722, 1.7804, 1.8887, 1.997, 2.1053, 2.2135, 2.3218, 2.4301}, TalentGroup::Normal};
inline constexpr Param kNormalP6 = {{0.4386, 0.4743, 0.51, 0.561, 0.5967, 0.6375, 0.6936, 0.7497, 0.8058, 0.867, 0.9282, 0.9894, 1.0506, 1.1118, 1.173}, TalentGroup::Normal};
inline constexpr Param kNormalP7 = {{1.24, 1.333, 1.426, 1.55, 1.643, 1.736, 1.86, 1.984, 2.108, 2.232, 2.356, 2.48, 2.635, 2.79, 2.945}, TalentGroup::Normal};
// The smallest charged value, 0.164 at the first level, used by Charged3 as a row of its own and
// not added to Charged2.
inline constexpr Param kNormalP8 = {{0.164, 0.1763, 0.1886, 0.205, 0.2173, 0.2296, 0.246, 0.2624, 0.2788, 0.2952, 0.3116, 0.328, 0.3485, 0.369, 0.3895}, TalentGroup::Normal};
inline constexpr Param kNormalP9 = {{0.5683, 0.6145, 0.6608, 0.7269, 0.7731, 0.826, 0.8987, 0.9714, 1.0441, 1.1234, 1.2027, 1.282, 1.3612, 1.4405, 1.5198}, TalentGroup::Normal};
inline constexpr Param kNormalP10 = {{1.1363, 1.2288, 1.3213, 1.4535, 1.5459, 1.6517, 1.797, 1.9423, 2.0877, 2.2462, 2.4048, 2.5634, 2.7219, 2.8805, 3.039}, TalentGroup::Normal};
inline constexpr Param kNormalP11 = {{1.4193, 1.5349, 1.6504, 1.8154, 1.931, 2.063, 2.2445, 2.4261, 2.6076, 2.8057, 3.0037, 3.2018, 3.3998, 3.5979, 3.7959}, TalentGroup::Normal};
// A full multiple, so damage_entry passes the value minus 1 as the extra part. At the first level
// 1.3791 gives 0.3791 extra, and Normal1 goes from 0.3564 to about 0.4915. A value below 1 would
// lower the damage.
inline constexpr Param kSkillP4 = {{1.3791, 1.4018, 1.4245, 1.454, 1.4767, 1.4994, 1.5289, 1.5584, 1.5879, 1.6174, 1.647, 1.6765, 1.706, 1.7355, 1.765}, TalentGroup::Skill};
inline constexpr Param kBurstP1 = {{1.272, 1.3674, 1.4628, 1.59, 1.6854, 1.7808, 1.908, 2.0352, 2.1624, 2.2896, 2.4168, 2.544, 2.703, 2.862, 3.021}, TalentGroup::Burst};
inline constexpr Param kBurstP2 = {{1.22, 1.3115, 1.403, 1.525, 1.6165, 1.708, 1.83, 1.952, 2.074, 2.196, 2.318, 2.44, 2.5925, 2.745, 2.8975}, TalentGroup::Burst};

// Entry positions, named by their identifiers.
enum class Id : int {
    Normal1,
    Normal2,
    Normal3,
    Normal4,
    Normal5,
    // The charged entries are mixed: Charged1 is Physical, Charged2 and Charged3 are Pyro with or
    // without after_e.
    Charged1,
    Charged2,
    Charged3,
    Plunging1,
    Plunging2,
    Plunging3,
    Q1,
    Q2,
};

// Normal1 to Normal5 must stay Physical here, since this is the element they keep when after_e is
// off. The charged and plunging rows are not typed NormalAttack, so the skill changes neither
// their element nor their damage.
inline constexpr EntryRow kRows[] = {
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP2)}},  // Normal2
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal3
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP4)}},  // Normal4
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP5)}},  // Normal5
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP6)}},  // Charged1
    {Element::Pyro, SkillType::ChargedAttack, {atk(kNormalP7)}},  // Charged2
    {Element::Pyro, SkillType::ChargedAttack, {atk(kNormalP8)}},  // Charged3
    {Element::Physical, SkillType::PlungingAttackInAction, {atk(kNormalP9)}},  // Plunging1
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP10)}},  // Plunging2
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP11)}},  // Plunging3
    {Element::Pyro, SkillType::ElementalBurst, {atk(kBurstP1)}},  // Q1
    {Element::Pyro, SkillType::ElementalBurst, {atk(kBurstP2)}},  // Q2
};

// Id ends with Q2 at 12, so the table needs 13 rows; add an enumerator, its row and this number
// together.
static_assert(std::size(kRows) == 13);

}  // namespace zelo::yoimiya
