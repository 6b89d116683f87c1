// Mualani: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/pyro_hydro/gen_tables.py; the behaviour lives in mualani.cpp.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::mualani {

using namespace ::zelo::rows;

// Normal, charged and plunging tables multiply ATK in the rows below, while the skill and burst
// tables multiply Max HP. The two kinds of fraction can't be compared: 0.514 here is a share of a
// far smaller stat.
inline constexpr Param kNormalP1 = {{0.514, 0.5525, 0.5911, 0.6425, 0.681, 0.7195, 0.7709, 0.8223, 0.8737, 0.9251, 0.9765, 1.0279, 1.0922, 1.1564, 1.2207}, TalentGroup::Normal};
inline constexpr Param kNormalP2 = {{0.4463, 0.4797, 0.5132, 0.5578, 0.5913, 0.6248, 0.6694, 0.714, 0.7586, 0.8033, 0.8479, 0.8925, 0.9483, 1.0041, 1.0599}, TalentGroup::Normal};
inline constexpr Param kNormalP3 = {{0.7003, 0.7529, 0.8054, 0.8754, 0.928, 0.9805, 1.0505, 1.1206, 1.1906, 1.2606, 1.3307, 1.4007, 1.4882, 1.5758, 1.6633}, TalentGroup::Normal};
inline constexpr Param kNormalP4 = {{1.4288, 1.536, 1.6431, 1.786, 1.8932, 2.0003, 2.1432, 2.2861, 2.429, 2.5718, 2.7147, 2.8576, 3.0362, 3.2148, 3.3934}, TalentGroup::Normal};
inline constexpr Param kNormalP6 = {{0.5683, 0.6145, 0.6608, 0.7269, 0.7731, 0.826, 0.8987, 0.9714, 1.0441, 1.1234, 1.2027, 1.282, 1.3612, 1.4405, 1.5198}, TalentGroup::Normal};
inline constexpr Param kNormalP7 = {{1.1363, 1.2288, 1.3213, 1.4535, 1.5459, 1.6517, 1.797, 1.9423, 2.0877, 2.2462, 2.4048, 2.5634, 2.7219, 2.8805, 3.039}, TalentGroup::Normal};
inline constexpr Param kNormalP8 = {{1.4193, 1.5349, 1.6504, 1.8154, 1.931, 2.063, 2.2445, 2.4261, 2.6076, 2.8057, 3.0037, 3.2018, 3.3998, 3.5979, 3.7959}, TalentGroup::Normal};
// Base share of Max HP, present in all six A_ rows. A_Stack0 consists of it alone.
inline constexpr Param kSkillP1 = {{0.0868, 0.0933, 0.0998, 0.1085, 0.115, 0.1215, 0.1302, 0.1389, 0.1476, 0.1562, 0.1649, 0.1736, 0.1845, 0.1953, 0.2062}, TalentGroup::Skill};
// Share for one stack; the second argument of hp() in the rows is the number of stacks. At level
// 1, A_Stack3 comes to 0.0868 + 3 * 0.0434 = 0.217 of Max HP.
inline constexpr Param kSkillP2 = {{0.0434, 0.0467, 0.0499, 0.0543, 0.0575, 0.0608, 0.0651, 0.0694, 0.0738, 0.0781, 0.0825, 0.0868, 0.0922, 0.0977, 0.1031}, TalentGroup::Skill};
// Extra share on top of three stacks, used by A_Stack4 and A_C1. At level 1 it lifts 0.217 to
// 0.434 of Max HP.
inline constexpr Param kSkillP3 = {{0.217, 0.2333, 0.2496, 0.2713, 0.2875, 0.3038, 0.3255, 0.3472, 0.3689, 0.3906, 0.4123, 0.434, 0.4611, 0.4883, 0.5154}, TalentGroup::Skill};
// The burst's own share of Max HP, to which damage_entry adds 0.15 per talent2_stack. At level 1
// with 3 stacks that is 0.5844 + 0.45 = 1.0344.
inline constexpr Param kBurstP1 = {{0.5844, 0.6282, 0.6721, 0.7305, 0.7743, 0.8181, 0.8766, 0.935, 0.9935, 1.0519, 1.1103, 1.1688, 1.2418, 1.3149, 1.3879}, TalentGroup::Burst};

// Entry positions, named by their identifiers.
enum class Id : int {
    Normal1,
    Normal2,
    Normal3,
    Charged,
    Plunging1,
    Plunging2,
    Plunging3,
    Q1,
    // Stands before the stack entries, so A_Stack0 is index 9 and A_Stack4 is index 13. Its row
    // equals that of A_Stack4; only damage_entry tells them apart, adding 0.66 of Max HP from the
    // first constellation on. Below that, both give the same result.
    A_C1,
    A_Stack0,
    A_Stack1,
    A_Stack2,
    A_Stack3,
    A_Stack4,
};

// Stack counts are fixed per row instead of being read from an option, so each count is an entry
// of its own.
inline constexpr EntryRow kRows[] = {
    {Element::Hydro, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {Element::Hydro, SkillType::NormalAttack, {atk(kNormalP2)}},  // Normal2
    {Element::Hydro, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal3
    {Element::Hydro, SkillType::ChargedAttack, {atk(kNormalP4)}},  // Charged
    {Element::Hydro, SkillType::PlungingAttackInAction, {atk(kNormalP6)}},  // Plunging1
    {Element::Hydro, SkillType::PlungingAttackOnGround, {atk(kNormalP7)}},  // Plunging2
    {Element::Hydro, SkillType::PlungingAttackOnGround, {atk(kNormalP8)}},  // Plunging3
    {Element::Hydro, SkillType::ElementalBurst, {hp(kBurstP1)}},  // Q1
    {Element::Hydro, SkillType::NormalAttack, {hp(kSkillP1), hp(kSkillP2, 3), hp(kSkillP3)}},  // A_C1
    {Element::Hydro, SkillType::NormalAttack, {hp(kSkillP1)}},  // A_Stack0
    {Element::Hydro, SkillType::NormalAttack, {hp(kSkillP1), hp(kSkillP2)}},  // A_Stack1
    {Element::Hydro, SkillType::NormalAttack, {hp(kSkillP1), hp(kSkillP2, 2)}},  // A_Stack2
    {Element::Hydro, SkillType::NormalAttack, {hp(kSkillP1), hp(kSkillP2, 3)}},  // A_Stack3
    {Element::Hydro, SkillType::NormalAttack, {hp(kSkillP1), hp(kSkillP2, 3), hp(kSkillP3)}},  // A_Stack4
};

// Guards against a missing or surplus row, not against two rows in the wrong order.
static_assert(std::size(kRows) == 14);

}  // namespace zelo::mualani
