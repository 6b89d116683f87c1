// Aloy: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows, in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/electro_cryo/data/gen_entries.py; edit the behaviour in
// aloy.cpp, not here.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::aloy {

using namespace zelo::rows;

// P1 and P2 are the two hits of the first attack, so the suffix runs one ahead of the attack
// number from there: P3 is Normal2 and P5 is Normal4.
inline constexpr Param kNormalP1 = {{0.2112, 0.2256, 0.24, 0.2592, 0.2736, 0.2904, 0.312, 0.3336, 0.3552, 0.3768, 0.3984, 0.42, 0.4416, 0.4632, 0.4848}, TalentGroup::Normal};
inline constexpr Param kNormalP2 = {{0.2376, 0.2538, 0.27, 0.2916, 0.3078, 0.3267, 0.351, 0.3753, 0.3996, 0.4239, 0.4482, 0.4725, 0.4968, 0.5211, 0.5454}, TalentGroup::Normal};
inline constexpr Param kNormalP3 = {{0.4312, 0.4606, 0.49, 0.5292, 0.5586, 0.5929, 0.637, 0.6811, 0.7252, 0.7693, 0.8134, 0.8575, 0.9016, 0.9457, 0.9898}, TalentGroup::Normal};
inline constexpr Param kNormalP4 = {{0.528, 0.564, 0.6, 0.648, 0.684, 0.726, 0.78, 0.834, 0.888, 0.942, 0.996, 1.05, 1.104, 1.158, 1.212}, TalentGroup::Normal};
inline constexpr Param kNormalP5 = {{0.6565, 0.7012, 0.746, 0.8057, 0.8504, 0.9027, 0.9698, 1.0369, 1.1041, 1.1712, 1.2384, 1.3055, 1.3726, 1.4398, 1.5069}, TalentGroup::Normal};
// The Physical charged shot; P7 below is the Cryo one, with a much higher ratio (1.24 against
// 0.4386 in the first column).
inline constexpr Param kNormalP6 = {{0.4386, 0.4743, 0.51, 0.561, 0.5967, 0.6375, 0.6936, 0.7497, 0.8058, 0.867, 0.9282, 0.9894, 1.0506, 1.1118, 1.173}, TalentGroup::Normal};
inline constexpr Param kNormalP7 = {{1.24, 1.333, 1.426, 1.55, 1.643, 1.736, 1.86, 1.984, 2.108, 2.232, 2.356, 2.48, 2.635, 2.79, 2.945}, TalentGroup::Normal};
inline constexpr Param kNormalP8 = {{0.5683, 0.6145, 0.6608, 0.7269, 0.7731, 0.826, 0.8987, 0.9714, 1.0441, 1.1234, 1.2027, 1.282, 1.3612, 1.4405, 1.5198}, TalentGroup::Normal};
inline constexpr Param kNormalP9 = {{1.1363, 1.2288, 1.3213, 1.4535, 1.5459, 1.6517, 1.797, 1.9423, 2.0877, 2.2462, 2.4048, 2.5634, 2.7219, 2.8805, 3.039}, TalentGroup::Normal};
inline constexpr Param kNormalP10 = {{1.4193, 1.5349, 1.6504, 1.8154, 1.931, 2.063, 2.2445, 2.4261, 2.6076, 2.8057, 3.0037, 3.2018, 3.3998, 3.5979, 3.7959}, TalentGroup::Normal};
inline constexpr Param kSkillP1 = {{1.776, 1.9092, 2.0424, 2.22, 2.3532, 2.4864, 2.664, 2.8416, 3.0192, 3.1968, 3.3744, 3.552, 3.774, 3.996, 4.218}, TalentGroup::Skill};
// The second skill hit has its own, far smaller ratio: 0.4 against 1.776 in the first column.
inline constexpr Param kSkillP2 = {{0.4, 0.43, 0.46, 0.5, 0.53, 0.56, 0.6, 0.64, 0.68, 0.72, 0.76, 0.8, 0.85, 0.9, 0.95}, TalentGroup::Skill};
// P5 to P8 are bonuses and not attack ratios. No row reads them; kCoilBonus in aloy.cpp picks one
// by Coil count. They are totals, not steps to be summed: two Coils in the first column give
// 0.1169, not 0.0585 + 0.1169.
inline constexpr Param kSkillP5 = {{0.0585, 0.062, 0.0655, 0.07, 0.0735, 0.077, 0.0816, 0.0861, 0.0907, 0.0952, 0.0998, 0.1043, 0.1089, 0.1134, 0.118}, TalentGroup::Skill};
inline constexpr Param kSkillP6 = {{0.1169, 0.1239, 0.1309, 0.14, 0.147, 0.154, 0.1631, 0.1722, 0.1813, 0.1904, 0.1995, 0.2086, 0.2177, 0.2268, 0.2359}, TalentGroup::Skill};
inline constexpr Param kSkillP7 = {{0.1754, 0.1859, 0.1964, 0.21, 0.2205, 0.231, 0.2447, 0.2583, 0.272, 0.2856, 0.2993, 0.3129, 0.3266, 0.3402, 0.3539}, TalentGroup::Skill};
// Used at four Coils. It is more than one further step: the first column goes from 0.1754 at three
// Coils to 0.2923, about five times the single-Coil bonus.
inline constexpr Param kSkillP8 = {{0.2923, 0.3098, 0.3273, 0.35, 0.3675, 0.385, 0.4078, 0.4305, 0.4533, 0.476, 0.4988, 0.5215, 0.5443, 0.567, 0.5898}, TalentGroup::Skill};
inline constexpr Param kBurstP1 = {{3.592, 3.8614, 4.1308, 4.49, 4.7594, 5.0288, 5.388, 5.7472, 6.1064, 6.4656, 6.8248, 7.184, 7.633, 8.082, 8.531}, TalentGroup::Burst};

// Positions in kRows, kept in step by hand. The enum is unscoped, so a name converts straight to
// the int index an entry function receives. Other characters' tables reuse names such as E1, so
// importing two of these namespaces into one scope makes them ambiguous.
enum Entry : int {
  Normal11 = 0,
  Normal12 = 1,
  Normal2 = 2,
  Normal3 = 3,
  Normal4 = 4,
  Charged1 = 5,
  // Cryo by its own row, so at four Coils it takes the second passive's 0.35 although it gets no
  // Coil bonus.
  Charged2 = 6,
  Plunging1 = 7,
  Plunging2 = 8,
  Plunging3 = 9,
  E1 = 10,
  E2 = 11,
  Q1 = 12,
};

// The skill type does more than label a row: damage_entry gives the Coil bonus to rows tagged
// NormalAttack, the first five, and turns those Cryo at four Coils. The Physical charged and
// plunging rows keep their element.
inline constexpr EntryRow kRows[] = {
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP1)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP2)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP3)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP4)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP5)}},
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP6)}},
    {Element::Cryo, SkillType::ChargedAttack, {atk(kNormalP7)}},
    {Element::Physical, SkillType::PlungingAttackInAction, {atk(kNormalP8)}},
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP9)}},
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP10)}},
    {Element::Cryo, SkillType::ElementalSkill, {atk(kSkillP1)}},
    {Element::Cryo, SkillType::ElementalSkill, {atk(kSkillP2)}},
    {Element::Cryo, SkillType::ElementalBurst, {atk(kBurstP1)}},
};
// Catches a row added or dropped without a matching change to the enum, whose last value is 12.
// Two swapped rows would still pass.
static_assert(std::size(kRows) == 13);

}  // namespace zelo::aloy
