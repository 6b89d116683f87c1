// Layla: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows, in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/electro_cryo/data/gen_entries.py; edit the behaviour in
// layla.cpp, not here.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::layla {

using namespace zelo::rows;

// Supplies the numbers and the row layout for Layla's damage entries. Each array lists one
// multiplier for 15 talent levels, and its group tag says which talent's level selects the value.
// kRows ties those arrays to an element, an attack type and the stat they scale with, and Entry
// names the row positions. damage_entry in layla.cpp uses the same index to fetch a row and to
// decide which hits get extra terms, so arrays, enum and rows have to change together.
inline constexpr Param kNormalP1 = {{0.5122, 0.5539, 0.5956, 0.6551, 0.6968, 0.7444, 0.8099, 0.8755, 0.941, 1.0124, 1.0839, 1.1554, 1.2268, 1.2983, 1.3698}, TalentGroup::Normal};
inline constexpr Param kNormalP2 = {{0.4848, 0.5243, 0.5638, 0.6201, 0.6596, 0.7047, 0.7667, 0.8287, 0.8907, 0.9584, 1.026, 1.0937, 1.1613, 1.229, 1.2966}, TalentGroup::Normal};
inline constexpr Param kNormalP3 = {{0.7297, 0.7891, 0.8485, 0.9334, 0.9928, 1.0607, 1.154, 1.2473, 1.3407, 1.4425, 1.5443, 1.6461, 1.748, 1.8498, 1.9516}, TalentGroup::Normal};
inline constexpr Param kNormalP4 = {{0.4773, 0.5162, 0.555, 0.6105, 0.6494, 0.6938, 0.7548, 0.8159, 0.8769, 0.9435, 1.0101, 1.0767, 1.1433, 1.2099, 1.2765}, TalentGroup::Normal};
inline constexpr Param kNormalP5 = {{0.5255, 0.5682, 0.611, 0.6721, 0.7149, 0.7638, 0.831, 0.8982, 0.9654, 1.0387, 1.112, 1.1853, 1.2587, 1.332, 1.4053}, TalentGroup::Normal};
// The P number is not a row position: kNormalP7 feeds Plunging1, which is row 5.
inline constexpr Param kNormalP7 = {{0.6393, 0.6914, 0.7434, 0.8177, 0.8698, 0.9293, 1.011, 1.0928, 1.1746, 1.2638, 1.353, 1.4422, 1.5314, 1.6206, 1.7098}, TalentGroup::Normal};
inline constexpr Param kNormalP8 = {{1.2784, 1.3824, 1.4865, 1.6351, 1.7392, 1.8581, 2.0216, 2.1851, 2.3486, 2.527, 2.7054, 2.8838, 3.0622, 3.2405, 3.4189}, TalentGroup::Normal};
inline constexpr Param kNormalP9 = {{1.5968, 1.7267, 1.8567, 2.0424, 2.1723, 2.3209, 2.5251, 2.7293, 2.9336, 3.1564, 3.3792, 3.602, 3.8248, 4.0476, 4.2704}, TalentGroup::Normal};
inline constexpr Param kSkillP1 = {{0.128, 0.1376, 0.1472, 0.16, 0.1696, 0.1792, 0.192, 0.2048, 0.2176, 0.2304, 0.2432, 0.256, 0.272, 0.288, 0.304}, TalentGroup::Skill};
// Only the ATK part of E2. With the second passive, damage_entry adds 0.015 of HP on top: at array
// index 9, 2000 ATK and 20000 HP give 0.265 * 2000 + 0.015 * 20000 = 830 before bonuses.
inline constexpr Param kSkillP2 = {{0.1472, 0.1582, 0.1693, 0.184, 0.195, 0.2061, 0.2208, 0.2355, 0.2502, 0.265, 0.2797, 0.2944, 0.3128, 0.3312, 0.3496}, TalentGroup::Skill};
inline constexpr Param kBurstP1 = {{0.0465, 0.05, 0.0535, 0.0581, 0.0616, 0.0651, 0.0697, 0.0744, 0.079, 0.0837, 0.0883, 0.093, 0.0988, 0.1046, 0.1104}, TalentGroup::Burst};

// Unscoped with int values, so damage_entry can compare its plain int index with E2 and Q1.
// Renumbering moves the passive and the constellation bonus to other hits.
enum Entry : int {
  Normal1 = 0,
  Normal2 = 1,
  Normal3 = 2,
  Charged11 = 3,
  Charged12 = 4,
  Plunging1 = 5,
  Plunging2 = 6,
  Plunging3 = 7,
  E1 = 8,
  E2 = 9,
  Q1 = 10,
};

// Order must follow Entry, because rows are found by position and carry no name of their own.
inline constexpr EntryRow kRows[] = {
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP1)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP2)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP3)}},
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP4)}},
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP5)}},
    {Element::Physical, SkillType::PlungingAttackInAction, {atk(kNormalP7)}},
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP8)}},
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP9)}},
    {Element::Cryo, SkillType::ElementalSkill, {atk(kSkillP1)}},
    {Element::Cryo, SkillType::ElementalSkill, {atk(kSkillP2)}},
    {Element::Cryo, SkillType::ElementalBurst, {hp(kBurstP1)}},
};
// Equals Q1 + 1. It stops the build when a row is added or dropped without a matching update, but
// two swapped rows still pass.
static_assert(std::size(kRows) == 11);

}  // namespace zelo::layla
