// Rosaria: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows, in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/electro_cryo/data/gen_entries.py; edit the behaviour in
// rosaria.cpp, not here.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::rosaria {

using namespace zelo::rows;

// Supplies Rosaria's ATK multipliers and the rows that turn an entry index into a hit. Each array
// covers 15 talent levels, and its group tag selects the normal, skill or burst level as the
// index. rosaria.cpp registers the rows as they are; its crit bonus goes into the attributes
// through create_effect and never touches these numbers. Entry and kRows describe the same order
// twice and have to be edited as a pair.
inline constexpr Param kNormalP1 = {{0.5246, 0.5673, 0.61, 0.671, 0.7137, 0.7625, 0.8296, 0.8967, 0.9638, 1.037, 1.1102, 1.1834, 1.2566, 1.3298, 1.403}, TalentGroup::Normal};
inline constexpr Param kNormalP2 = {{0.516, 0.558, 0.6, 0.66, 0.702, 0.75, 0.816, 0.882, 0.948, 1.02, 1.092, 1.164, 1.236, 1.308, 1.38}, TalentGroup::Normal};
inline constexpr Param kNormalP3 = {{0.3182, 0.3441, 0.37, 0.407, 0.4329, 0.4625, 0.5032, 0.5439, 0.5846, 0.629, 0.6734, 0.7178, 0.7622, 0.8066, 0.851}, TalentGroup::Normal};
inline constexpr Param kNormalP4 = {{0.6966, 0.7533, 0.81, 0.891, 0.9477, 1.0125, 1.1016, 1.1907, 1.2798, 1.377, 1.4742, 1.5714, 1.6686, 1.7658, 1.863}, TalentGroup::Normal};
// First hit of the fifth attack. Its second hit, kNormalP6, is slightly stronger, so the two need
// separate arrays: 0.8228 against 0.85 at index 9.
inline constexpr Param kNormalP5 = {{0.4162, 0.4501, 0.484, 0.5324, 0.5663, 0.605, 0.6582, 0.7115, 0.7647, 0.8228, 0.8809, 0.939, 0.997, 1.0551, 1.1132}, TalentGroup::Normal};
inline constexpr Param kNormalP6 = {{0.43, 0.465, 0.5, 0.55, 0.585, 0.625, 0.68, 0.735, 0.79, 0.85, 0.91, 0.97, 1.03, 1.09, 1.15}, TalentGroup::Normal};
inline constexpr Param kNormalP7 = {{1.3674, 1.4787, 1.59, 1.749, 1.8603, 1.9875, 2.1624, 2.3373, 2.5122, 2.703, 2.8938, 3.0846, 3.2754, 3.4662, 3.657}, TalentGroup::Normal};
// Feeds Plunging1 at row 7; P numbers and row positions do not match.
inline constexpr Param kNormalP9 = {{0.6393, 0.6914, 0.7434, 0.8177, 0.8698, 0.9293, 1.011, 1.0928, 1.1746, 1.2638, 1.353, 1.4422, 1.5314, 1.6206, 1.7098}, TalentGroup::Normal};
inline constexpr Param kNormalP10 = {{1.2784, 1.3824, 1.4865, 1.6351, 1.7392, 1.8581, 2.0216, 2.1851, 2.3486, 2.527, 2.7054, 2.8838, 3.0622, 3.2405, 3.4189}, TalentGroup::Normal};
inline constexpr Param kNormalP11 = {{1.5968, 1.7267, 1.8567, 2.0424, 2.1723, 2.3209, 2.5251, 2.7293, 2.9336, 3.1564, 3.3792, 3.602, 3.8248, 4.0476, 4.2704}, TalentGroup::Normal};
// First skill hit, less than half of the second one in kSkillP2: 1.0512 against 2.448 at index 9,
// or 3.4992 of ATK for both.
inline constexpr Param kSkillP1 = {{0.584, 0.6278, 0.6716, 0.73, 0.7738, 0.8176, 0.876, 0.9344, 0.9928, 1.0512, 1.1096, 1.168, 1.241, 1.314, 1.387}, TalentGroup::Skill};
inline constexpr Param kSkillP2 = {{1.36, 1.462, 1.564, 1.7, 1.802, 1.904, 2.04, 2.176, 2.312, 2.448, 2.584, 2.72, 2.89, 3.06, 3.23}, TalentGroup::Skill};
inline constexpr Param kBurstP1 = {{1.04, 1.118, 1.196, 1.3, 1.378, 1.456, 1.56, 1.664, 1.768, 1.872, 1.976, 2.08, 2.21, 2.34, 2.47}, TalentGroup::Burst};
inline constexpr Param kBurstP2 = {{1.52, 1.634, 1.748, 1.9, 2.014, 2.128, 2.28, 2.432, 2.584, 2.736, 2.888, 3.04, 3.23, 3.42, 3.61}, TalentGroup::Burst};
// Multiplier of Q2, a separate entry from the two hits Q11 and Q12. Those come from kBurstP1 and
// kBurstP2 and make 1.872 + 2.736 = 4.608 of ATK at index 9.
inline constexpr Param kBurstP3 = {{1.32, 1.419, 1.518, 1.65, 1.749, 1.848, 1.98, 2.112, 2.244, 2.376, 2.508, 2.64, 2.805, 2.97, 3.135}, TalentGroup::Burst};

// Hits of one move have consecutive values, such as E11 = 10 and E12 = 11, but nothing sums them:
// a caller that wants the whole move has to ask for each entry.
enum Entry : int {
  Normal1 = 0,
  Normal2 = 1,
  Normal3 = 2,
  Normal4 = 3,
  Normal51 = 4,
  Normal52 = 5,
  Charged = 6,
  Plunging1 = 7,
  Plunging2 = 8,
  Plunging3 = 9,
  E11 = 10,
  E12 = 11,
  Q11 = 12,
  Q12 = 13,
  Q2 = 14,
};

// Every row has exactly one ATK term, so an entry is a single hit. The element also changes at row
// 10: the weapon attacks before it are Physical, the skill and burst rows after it Cryo. A row
// inserted in the middle shifts all later ones, and Entry must be renumbered to match.
inline constexpr EntryRow kRows[] = {
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP1)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP2)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP3)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP4)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP5)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP6)}},
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP7)}},
    {Element::Physical, SkillType::PlungingAttackInAction, {atk(kNormalP9)}},
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP10)}},
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP11)}},
    {Element::Cryo, SkillType::ElementalSkill, {atk(kSkillP1)}},
    {Element::Cryo, SkillType::ElementalSkill, {atk(kSkillP2)}},
    {Element::Cryo, SkillType::ElementalBurst, {atk(kBurstP1)}},
    {Element::Cryo, SkillType::ElementalBurst, {atk(kBurstP2)}},
    {Element::Cryo, SkillType::ElementalBurst, {atk(kBurstP3)}},
};
// Equals Q2 + 1, so a forgotten row stops the build instead of leaving the last index past the end
// of the array.
static_assert(std::size(kRows) == 15);

}  // namespace zelo::rosaria
