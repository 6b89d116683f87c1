// Escoffier: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows, in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/electro_cryo/data/gen_entries.py; edit the behaviour in
// escoffier.cpp, not here.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::escoffier {

using namespace zelo::rows;

// Gives the first normal hit's share of ATK with one column per talent level, so 0.5155 in the
// first column means 51.55% of ATK. The TalentGroup after the numbers ties the table to one of the
// character's talent levels; a wrong group would still compile but pick the column by another
// talent's level.
inline constexpr Param kNormalP1 = {{0.5155, 0.5575, 0.5994, 0.6594, 0.7013, 0.7493, 0.8152, 0.8812, 0.9471, 1.019, 1.091, 1.1629, 1.2348, 1.3068, 1.3787}, TalentGroup::Normal};
inline constexpr Param kNormalP2 = {{0.4759, 0.5147, 0.5534, 0.6088, 0.6475, 0.6918, 0.7526, 0.8135, 0.8744, 0.9408, 1.0072, 1.0736, 1.14, 1.2064, 1.2728}, TalentGroup::Normal};
// Shares row 2 with kNormalP4: the row lists both as terms of one entry, so the first column gives
// 0.33 + 0.4033 = 0.7333 of ATK.
inline constexpr Param kNormalP3 = {{0.33, 0.3569, 0.3837, 0.4221, 0.4489, 0.4796, 0.5219, 0.5641, 0.6063, 0.6523, 0.6984, 0.7444, 0.7905, 0.8365, 0.8825}, TalentGroup::Normal};
inline constexpr Param kNormalP4 = {{0.4033, 0.4362, 0.469, 0.5159, 0.5487, 0.5862, 0.6378, 0.6894, 0.741, 0.7973, 0.8536, 0.9098, 0.9661, 1.0224, 1.0787}, TalentGroup::Normal};
inline constexpr Param kNormalP5 = {{1.1541, 1.2481, 1.342, 1.4762, 1.5701, 1.6775, 1.8251, 1.9727, 2.1204, 2.2814, 2.4424, 2.6035, 2.7645, 2.9256, 3.0866}, TalentGroup::Normal};
// Feeds row 4, not row 7. The number in a Param's name is not an Entry value, so follow kRows to
// see where a table is used.
inline constexpr Param kNormalP7 = {{0.6393, 0.6914, 0.7434, 0.8177, 0.8698, 0.9293, 1.011, 1.0928, 1.1746, 1.2638, 1.353, 1.4422, 1.5314, 1.6206, 1.7098}, TalentGroup::Normal};
inline constexpr Param kNormalP8 = {{1.2784, 1.3824, 1.4865, 1.6351, 1.7392, 1.8581, 2.0216, 2.1851, 2.3486, 2.527, 2.7054, 2.8838, 3.0622, 3.2405, 3.4189}, TalentGroup::Normal};
inline constexpr Param kNormalP9 = {{1.5968, 1.7267, 1.8567, 2.0424, 2.1723, 2.3209, 2.5251, 2.7293, 2.9336, 3.1564, 3.3792, 3.602, 3.8248, 4.0476, 4.2704}, TalentGroup::Normal};
inline constexpr Param kSkillP1 = {{0.504, 0.5418, 0.5796, 0.63, 0.6678, 0.7056, 0.756, 0.8064, 0.8568, 0.9072, 0.9576, 1.008, 1.071, 1.134, 1.197}, TalentGroup::Skill};
inline constexpr Param kSkillP2 = {{1.2, 1.29, 1.38, 1.5, 1.59, 1.68, 1.8, 1.92, 2.04, 2.16, 2.28, 2.4, 2.55, 2.7, 2.85}, TalentGroup::Skill};
inline constexpr Param kBurstP1 = {{5.928, 6.3726, 6.8172, 7.41, 7.8546, 8.2992, 8.892, 9.4848, 10.0776, 10.6704, 11.2632, 11.856, 12.597, 13.338, 14.079}, TalentGroup::Burst};
inline constexpr Param kBurstP2 = {{1.7203, 1.8493, 1.9784, 2.1504, 2.2794, 2.4084, 2.5805, 2.7525, 2.9245, 3.0966, 3.2686, 3.4406, 3.6557, 3.8707, 4.0858}, TalentGroup::Burst};
// Holds flat points rather than shares of ATK, which is why its row wraps it in flat(). Passed to
// atk(), the first column would mean more than 1078 times ATK.
inline constexpr Param kBurstP3 = {{1078.5255, 1186.3931, 1303.2495, 1429.095, 1563.9294, 1707.7528, 1860.5652, 2022.3665, 2193.1567, 2372.936, 2561.704, 2759.4614, 2966.2075, 3181.9426, 3406.6665}, TalentGroup::Burst};

// Each value is the position of its row in kRows, so the two lists must change together and keep
// the same order.
enum Entry : int {
  Normal1 = 0,
  Normal2 = 1,
  Normal3 = 2,
  Charged1 = 3,
  Plunging1 = 4,
  Plunging2 = 5,
  Plunging3 = 6,
  E1 = 7,
  EFrostyParfait = 8,
  Q1 = 9,
  QHeal = 10,
};

// The last row is a heal: HitKind::Heal and SkillType::NoneType set it apart from the burst hit
// above it. In the first column, 2000 ATK gives 1.7203 * 2000 + 1078.5255 = 4519.1255 before any
// bonus.
inline constexpr EntryRow kRows[] = {
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP1)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP2)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP3), atk(kNormalP4)}},
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP5)}},
    {Element::Physical, SkillType::PlungingAttackInAction, {atk(kNormalP7)}},
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP8)}},
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP9)}},
    {Element::Cryo, SkillType::ElementalSkill, {atk(kSkillP1)}},
    {Element::Cryo, SkillType::ElementalSkill, {atk(kSkillP2)}},
    {Element::Cryo, SkillType::ElementalBurst, {atk(kBurstP1)}},
    {Element::Cryo, SkillType::NoneType, {atk(kBurstP2), flat(kBurstP3)}, HitKind::Heal},
};
// Stops the build when a row is added or dropped without updating the count. It does not see two
// swapped rows, so check the order against Entry by hand.
static_assert(std::size(kRows) == 11);

}  // namespace zelo::escoffier
