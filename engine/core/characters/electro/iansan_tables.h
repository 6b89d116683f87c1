// Iansan: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows, in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/electro_cryo/data/gen_entries.py; edit the behaviour in
// iansan.cpp, not here.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::iansan {

using namespace zelo::rows;

// Defines ten hits that need no adjustment once computed. iansan.cpp registers plain_entry<kRows>
// as the damage function, so the requested index goes to this table and the row alone decides the
// result. The first passive's ATK bonus arrives separately, through create_effect and the
// character's attributes, and has no value here.
inline constexpr Param kNormalP1 = {{0.4698, 0.508, 0.5462, 0.6009, 0.6391, 0.6828, 0.7429, 0.803, 0.863, 0.9286, 0.9941, 1.0597, 1.1252, 1.1908, 1.2563}, TalentGroup::Normal};
inline constexpr Param kNormalP2 = {{0.4276, 0.4625, 0.4973, 0.547, 0.5818, 0.6216, 0.6763, 0.731, 0.7857, 0.8453, 0.905, 0.9647, 1.0244, 1.084, 1.1437}, TalentGroup::Normal};
inline constexpr Param kNormalP3 = {{0.6439, 0.6963, 0.7487, 0.8236, 0.876, 0.9359, 1.0182, 1.1006, 1.1829, 1.2728, 1.3626, 1.4525, 1.5423, 1.6322, 1.722}, TalentGroup::Normal};
inline constexpr Param kNormalP4 = {{1.0028, 1.0844, 1.166, 1.2826, 1.3642, 1.4575, 1.5858, 1.714, 1.8423, 1.9822, 2.1221, 2.262, 2.402, 2.5419, 2.6818}, TalentGroup::Normal};
// Second charged entry, Electro where kNormalP4 is Physical, yet still in the Normal group, so
// both grow with the normal attack level.
inline constexpr Param kNormalP5 = {{0.8419, 0.9105, 0.979, 1.0769, 1.1454, 1.2238, 1.3314, 1.4391, 1.5468, 1.6643, 1.7818, 1.8993, 2.0167, 2.1342, 2.2517}, TalentGroup::Normal};
// Suffix 6 is skipped, which brings this table to row 5, the plunging hit in action; the next two
// are the hits on the ground.
inline constexpr Param kNormalP7 = {{0.6393, 0.6914, 0.7434, 0.8177, 0.8698, 0.9293, 1.011, 1.0928, 1.1746, 1.2638, 1.353, 1.4422, 1.5314, 1.6206, 1.7098}, TalentGroup::Normal};
inline constexpr Param kNormalP8 = {{1.2784, 1.3824, 1.4865, 1.6351, 1.7392, 1.8581, 2.0216, 2.1851, 2.3486, 2.527, 2.7054, 2.8838, 3.0622, 3.2405, 3.4189}, TalentGroup::Normal};
inline constexpr Param kNormalP9 = {{1.5968, 1.7267, 1.8567, 2.0424, 2.1723, 2.3209, 2.5251, 2.7293, 2.9336, 3.1564, 3.3792, 3.602, 3.8248, 4.0476, 4.2704}, TalentGroup::Normal};
// A single large ratio: 2.864 means 286.4% of ATK in the first column.
inline constexpr Param kSkillP1 = {{2.864, 3.0788, 3.2936, 3.58, 3.7948, 4.0096, 4.296, 4.5824, 4.8688, 5.1552, 5.4416, 5.728, 6.086, 6.444, 6.802}, TalentGroup::Skill};
inline constexpr Param kBurstP1 = {{4.304, 4.6268, 4.9496, 5.38, 5.7028, 6.0256, 6.456, 6.8864, 7.3168, 7.7472, 8.1776, 8.608, 9.146, 9.684, 10.222}, TalentGroup::Burst};

// These numbers are the indexes callers pass in, so renumbering changes which hit a stored or
// hard-coded index selects.
enum Entry : int {
  Normal1 = 0,
  Normal2 = 1,
  Normal3 = 2,
  Charged1 = 3,
  Charged2 = 4,
  Plunging1 = 5,
  Plunging2 = 6,
  Plunging3 = 7,
  E1 = 8,
  Q1 = 9,
};

// Passed as a template argument to plain_entry, which requires an object with static storage; keep
// it at namespace scope as an inline constexpr array.
inline constexpr EntryRow kRows[] = {
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP1)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP2)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP3)}},
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP4)}},
    {Element::Electro, SkillType::ChargedAttack, {atk(kNormalP5)}},
    {Element::Physical, SkillType::PlungingAttackInAction, {atk(kNormalP7)}},
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP8)}},
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP9)}},
    {Element::Electro, SkillType::ElementalSkill, {atk(kSkillP1)}},
    {Element::Electro, SkillType::ElementalBurst, {atk(kBurstP1)}},
};
// 10 is Q1 + 1, keeping the highest enum value inside the array.
static_assert(std::size(kRows) == 10);

}  // namespace zelo::iansan
