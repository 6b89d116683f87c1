// Lohen: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows, in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/electro_cryo/data/gen_entries.py; edit the behaviour in
// lohen.cpp, not here.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::lohen {

using namespace zelo::rows;

// Each Param pairs fifteen multipliers with the talent group whose level picks the column. Columns
// count from 0, so talent level 10 reads the tenth number, here 1.0673 for 106.73% of ATK. The P
// numbers have gaps because only parameters that a row or lohen.cpp reads are kept.
inline constexpr Param kNormalP1 = {{0.5399, 0.5839, 0.6278, 0.6906, 0.7345, 0.7848, 0.8538, 0.9229, 0.9919, 1.0673, 1.1426, 1.218, 1.2933, 1.3686, 1.444}, TalentGroup::Normal};
inline constexpr Param kNormalP2 = {{0.5644, 0.6104, 0.6563, 0.7219, 0.7679, 0.8204, 0.8926, 0.9648, 1.037, 1.1157, 1.1945, 1.2732, 1.352, 1.4308, 1.5095}, TalentGroup::Normal};
inline constexpr Param kNormalP3 = {{0.2542, 0.2749, 0.2956, 0.3251, 0.3458, 0.3695, 0.402, 0.4345, 0.467, 0.5025, 0.538, 0.5734, 0.6089, 0.6444, 0.6798}, TalentGroup::Normal};
inline constexpr Param kNormalP4 = {{0.7523, 0.8135, 0.8747, 0.9622, 1.0234, 1.0934, 1.1896, 1.2858, 1.3821, 1.487, 1.592, 1.697, 1.8019, 1.9069, 2.0119}, TalentGroup::Normal};
// P5 and P6 are the two parts of the fifth normal attack, kept apart because each has its own row.
// At level 1 they give 0.3686 and 0.5529, and no single row holds their sum of 0.9215.
inline constexpr Param kNormalP5 = {{0.3686, 0.3986, 0.4286, 0.4714, 0.5014, 0.5357, 0.5829, 0.63, 0.6772, 0.7286, 0.78, 0.8314, 0.8829, 0.9343, 0.9857}, TalentGroup::Normal};
inline constexpr Param kNormalP6 = {{0.5529, 0.5979, 0.6429, 0.7072, 0.7522, 0.8036, 0.8743, 0.945, 1.0157, 1.0929, 1.17, 1.2472, 1.3243, 1.4015, 1.4786}, TalentGroup::Normal};
inline constexpr Param kNormalP7 = {{0.6588, 0.7124, 0.766, 0.8426, 0.8962, 0.9575, 1.0418, 1.126, 1.2103, 1.3022, 1.3941, 1.486, 1.578, 1.6699, 1.7618}, TalentGroup::Normal};
inline constexpr Param kNormalP9 = {{0.6393, 0.6914, 0.7434, 0.8177, 0.8698, 0.9293, 1.011, 1.0928, 1.1746, 1.2638, 1.353, 1.4422, 1.5314, 1.6206, 1.7098}, TalentGroup::Normal};
inline constexpr Param kNormalP10 = {{1.2784, 1.3824, 1.4865, 1.6351, 1.7392, 1.8581, 2.0216, 2.1851, 2.3486, 2.527, 2.7054, 2.8838, 3.0622, 3.2405, 3.4189}, TalentGroup::Normal};
inline constexpr Param kNormalP11 = {{1.5968, 1.7267, 1.8567, 2.0424, 2.1723, 2.3209, 2.5251, 2.7293, 2.9336, 3.1564, 3.3792, 3.602, 3.8248, 4.0476, 4.2704}, TalentGroup::Normal};
// From here the column follows the skill level, even for multipliers that end up in normal,
// charged or plunging rows. That is how the high_spirits option, which moves only the skill level,
// raises the Masterstroke string while the Physical string stays put.
inline constexpr Param kSkillP1 = {{0.8099, 0.8758, 0.9417, 1.0359, 1.1018, 1.1771, 1.2807, 1.3843, 1.4879, 1.6009, 1.7139, 1.8269, 1.9399, 2.0529, 2.1659}, TalentGroup::Skill};
inline constexpr Param kSkillP2 = {{0.8466, 0.9156, 0.9845, 1.0829, 1.1518, 1.2306, 1.3389, 1.4472, 1.5555, 1.6736, 1.7917, 1.9099, 2.028, 2.1461, 2.2643}, TalentGroup::Skill};
inline constexpr Param kSkillP3 = {{0.3813, 0.4123, 0.4434, 0.4877, 0.5187, 0.5542, 0.603, 0.6518, 0.7005, 0.7537, 0.8069, 0.8601, 0.9133, 0.9665, 1.0198}, TalentGroup::Skill};
inline constexpr Param kSkillP4 = {{1.1284, 1.2202, 1.3121, 1.4433, 1.5351, 1.6401, 1.7844, 1.9288, 2.0731, 2.2305, 2.388, 2.5454, 2.7029, 2.8603, 3.0178}, TalentGroup::Skill};
inline constexpr Param kSkillP5 = {{0.5529, 0.5979, 0.6429, 0.7072, 0.7522, 0.8036, 0.8743, 0.945, 1.0157, 1.0929, 1.17, 1.2472, 1.3243, 1.4015, 1.4786}, TalentGroup::Skill};
inline constexpr Param kSkillP6 = {{0.8293, 0.8968, 0.9643, 1.0607, 1.1282, 1.2054, 1.3115, 1.4175, 1.5236, 1.6393, 1.755, 1.8708, 1.9865, 2.1022, 2.2179}, TalentGroup::Skill};
inline constexpr Param kSkillP7 = {{0.9881, 1.0686, 1.149, 1.2639, 1.3443, 1.4363, 1.5626, 1.689, 1.8154, 1.9533, 2.0912, 2.2291, 2.3669, 2.5048, 2.6427}, TalentGroup::Skill};
// P9 to P11 repeat the numbers of kNormalP9 to kNormalP11 but belong to the skill group, so the
// two sets can't be merged. With normal attacks at level 1 and the skill at level 10, kNormalP9
// gives 0.6393 and this one 1.2638.
inline constexpr Param kSkillP9 = {{0.6393, 0.6914, 0.7434, 0.8177, 0.8698, 0.9293, 1.011, 1.0928, 1.1746, 1.2638, 1.353, 1.4422, 1.5314, 1.6206, 1.7098}, TalentGroup::Skill};
inline constexpr Param kSkillP10 = {{1.2784, 1.3824, 1.4865, 1.6351, 1.7392, 1.8581, 2.0216, 2.1851, 2.3486, 2.527, 2.7054, 2.8838, 3.0622, 3.2405, 3.4189}, TalentGroup::Skill};
inline constexpr Param kSkillP11 = {{1.5968, 1.7267, 1.8567, 2.0424, 2.1723, 2.3209, 2.5251, 2.7293, 2.9336, 3.1564, 3.3792, 3.602, 3.8248, 4.0476, 4.2704}, TalentGroup::Skill};
// The multiplier of E1. At skill level 10 it is 1.08; with high_spirits set the next column is
// read, 1.14. At level 15 the index is capped at 14, so it stays 1.425.
inline constexpr Param kSkillP17 = {{0.6, 0.645, 0.69, 0.75, 0.795, 0.84, 0.9, 0.96, 1.02, 1.08, 1.14, 1.2, 1.275, 1.35, 1.425}, TalentGroup::Skill};
// Not a hit multiplier and in no row: damage_entry multiplies it by the Will to Win points to get
// a damage bonus for E1. 100 points give 100 * 0.004 = 0.4, or 40%. It is the same at every level,
// so high_spirits leaves this bonus unchanged.
inline constexpr Param kSkillP18 = {{0.004, 0.004, 0.004, 0.004, 0.004, 0.004, 0.004, 0.004, 0.004, 0.004, 0.004, 0.004, 0.004, 0.004, 0.004}, TalentGroup::Skill};
inline constexpr Param kBurstP1 = {{1.188, 1.2771, 1.3662, 1.485, 1.5741, 1.6632, 1.782, 1.9008, 2.0196, 2.1384, 2.2572, 2.376, 2.5245, 2.673, 2.8215}, TalentGroup::Burst};
// The counterpart of kSkillP18 for Q1, read at the burst level. damage_entry chooses between the
// two by entry index.
inline constexpr Param kBurstP2 = {{0.004, 0.004, 0.004, 0.004, 0.004, 0.004, 0.004, 0.004, 0.004, 0.004, 0.004, 0.004, 0.004, 0.004, 0.004}, TalentGroup::Burst};

// Each value is a position in kRows and the index damage_entry receives. The enum is unscoped so
// that it compares directly with that int. A new entry needs its value here and its row at the
// same position below.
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
  // Its row has a constant 5, or 500% of ATK, in place of a Param, so no talent level changes it.
  Plunging3 = 9,
  NormalC2 = 10,
  ENormal1 = 11,
  ENormal2 = 12,
  ENormal3 = 13,
  ENormal4 = 14,
  ENormal51 = 15,
  ENormal52 = 16,
  ECharged = 17,
  EPlunging1 = 18,
  EPlunging2 = 19,
  EPlunging3 = 20,
  // E1 and Q1 are the two entries damage_entry treats specially; the others return straight after
  // their row is applied. Renumbering them without moving their rows would put the Will to Win
  // bonus and the sixth constellation's crit damage on other hits.
  E1 = 21,
  Q1 = 22,
};

// The skill type and the talent group are independent. The ENormal rows are Cryo hits of type
// NormalAttack, yet their multipliers come from skill parameters and scale with the skill level.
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
    {Element::Cryo, SkillType::NormalAttack, {atk_const(5)}},
    {Element::Cryo, SkillType::NormalAttack, {atk(kSkillP1)}},
    {Element::Cryo, SkillType::NormalAttack, {atk(kSkillP2)}},
    {Element::Cryo, SkillType::NormalAttack, {atk(kSkillP3)}},
    {Element::Cryo, SkillType::NormalAttack, {atk(kSkillP4)}},
    {Element::Cryo, SkillType::NormalAttack, {atk(kSkillP5)}},
    {Element::Cryo, SkillType::NormalAttack, {atk(kSkillP6)}},
    {Element::Cryo, SkillType::ChargedAttack, {atk(kSkillP7)}},
    {Element::Cryo, SkillType::PlungingAttackInAction, {atk(kSkillP9)}},
    {Element::Cryo, SkillType::PlungingAttackOnGround, {atk(kSkillP10)}},
    {Element::Cryo, SkillType::PlungingAttackOnGround, {atk(kSkillP11)}},
    {Element::Cryo, SkillType::ElementalSkill, {atk(kSkillP17)}},
    {Element::Cryo, SkillType::ElementalBurst, {atk(kBurstP1)}},
};
// Catches a row added or dropped without updating the count, but not two rows swapped, so check
// the order against Entry by hand.
static_assert(std::size(kRows) == 23);

}  // namespace zelo::lohen
