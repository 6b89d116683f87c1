// Keqing: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows, in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/electro_cryo/data/gen_entries.py; edit the behaviour in
// keqing.cpp, not here.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::keqing {

using namespace zelo::rows;

// Feeds nineteen entries from seventeen Params, because two entries are multiples of a hit that
// also stands alone. In keqing.cpp, damage_entry looks up the row, builds the hit at the current
// talent levels and then calls infuse with Electro when the first passive and the after_e option
// are both present. The Physical rows thus give the element before infusion. The crit rate and
// recharge from the second passive are handled by create_effect and take nothing from these
// tables.
inline constexpr Param kNormalP1 = {{0.4102, 0.4436, 0.477, 0.5247, 0.5581, 0.5963, 0.6487, 0.7012, 0.7537, 0.8109, 0.8681, 0.9254, 0.9826, 1.0399, 1.0971}, TalentGroup::Normal};
inline constexpr Param kNormalP2 = {{0.4102, 0.4436, 0.477, 0.5247, 0.5581, 0.5963, 0.6487, 0.7012, 0.7537, 0.8109, 0.8681, 0.9254, 0.9826, 1.0399, 1.0971}, TalentGroup::Normal};
inline constexpr Param kNormalP3 = {{0.5444, 0.5887, 0.633, 0.6963, 0.7406, 0.7913, 0.8609, 0.9305, 1.0001, 1.0761, 1.1521, 1.228, 1.304, 1.3799, 1.4559}, TalentGroup::Normal};
// P4 and P5 are the two strikes of the fourth attack, with unequal ratios and a row each; together
// they make 0.3148 + 0.344 = 0.6588 of ATK in the first column.
inline constexpr Param kNormalP4 = {{0.3148, 0.3404, 0.366, 0.4026, 0.4282, 0.4575, 0.4978, 0.538, 0.5783, 0.6222, 0.6661, 0.71, 0.754, 0.7979, 0.8418}, TalentGroup::Normal};
inline constexpr Param kNormalP5 = {{0.344, 0.372, 0.4, 0.44, 0.468, 0.5, 0.544, 0.588, 0.632, 0.68, 0.728, 0.776, 0.824, 0.872, 0.92}, TalentGroup::Normal};
inline constexpr Param kNormalP6 = {{0.6699, 0.7245, 0.779, 0.8569, 0.9114, 0.9738, 1.0594, 1.1451, 1.2308, 1.3243, 1.4178, 1.5113, 1.6047, 1.6982, 1.7917}, TalentGroup::Normal};
inline constexpr Param kNormalP7 = {{0.768, 0.8305, 0.893, 0.9823, 1.0448, 1.1163, 1.2145, 1.3127, 1.4109, 1.5181, 1.6253, 1.7324, 1.8396, 1.9467, 2.0539}, TalentGroup::Normal};
inline constexpr Param kNormalP8 = {{0.86, 0.93, 1, 1.1, 1.17, 1.25, 1.36, 1.47, 1.58, 1.7, 1.82, 1.94, 2.06, 2.18, 2.3}, TalentGroup::Normal};
// Suffix 9 is skipped, so the plunging tables P10 to P12 feed rows 8 to 10.
inline constexpr Param kNormalP10 = {{0.6393, 0.6914, 0.7434, 0.8177, 0.8698, 0.9293, 1.011, 1.0928, 1.1746, 1.2638, 1.353, 1.4422, 1.5314, 1.6206, 1.7098}, TalentGroup::Normal};
inline constexpr Param kNormalP11 = {{1.2784, 1.3824, 1.4865, 1.6351, 1.7392, 1.8581, 2.0216, 2.1851, 2.3486, 2.527, 2.7054, 2.8838, 3.0622, 3.2405, 3.4189}, TalentGroup::Normal};
inline constexpr Param kNormalP12 = {{1.5968, 1.7267, 1.8567, 2.0424, 2.1723, 2.3209, 2.5251, 2.7293, 2.9336, 3.1564, 3.3792, 3.602, 3.8248, 4.0476, 4.2704}, TalentGroup::Normal};
inline constexpr Param kSkillP1 = {{0.504, 0.5418, 0.5796, 0.63, 0.6678, 0.7056, 0.756, 0.8064, 0.8568, 0.9072, 0.9576, 1.008, 1.071, 1.134, 1.197}, TalentGroup::Skill};
inline constexpr Param kSkillP2 = {{1.68, 1.806, 1.932, 2.1, 2.226, 2.352, 2.52, 2.688, 2.856, 3.024, 3.192, 3.36, 3.57, 3.78, 3.99}, TalentGroup::Skill};
// Shared by E3 and E3Times2. An edit here moves both entries, and the second by twice as much.
inline constexpr Param kSkillP3 = {{0.84, 0.903, 0.966, 1.05, 1.113, 1.176, 1.26, 1.344, 1.428, 1.512, 1.596, 1.68, 1.785, 1.89, 1.995}, TalentGroup::Skill};
inline constexpr Param kBurstP1 = {{0.88, 0.946, 1.012, 1.1, 1.166, 1.232, 1.32, 1.408, 1.496, 1.584, 1.672, 1.76, 1.87, 1.98, 2.09}, TalentGroup::Burst};
// Ratio of one Q2 strike, also used by Q2Times8, so it must stay the value of a single strike.
inline constexpr Param kBurstP2 = {{0.24, 0.258, 0.276, 0.3, 0.318, 0.336, 0.36, 0.384, 0.408, 0.432, 0.456, 0.48, 0.51, 0.54, 0.57}, TalentGroup::Burst};
inline constexpr Param kBurstP3 = {{1.888, 2.0296, 2.1712, 2.36, 2.5016, 2.6432, 2.832, 3.0208, 3.2096, 3.3984, 3.5872, 3.776, 4.012, 4.248, 4.484}, TalentGroup::Burst};

// Multiples have positions of their own, which is why Q1 is 15 and Q3 is 18.
enum Entry : int {
  Normal1 = 0,
  Normal2 = 1,
  Normal3 = 2,
  Normal41 = 3,
  Normal42 = 4,
  Normal5 = 5,
  Charged11 = 6,
  Charged12 = 7,
  Plunging1 = 8,
  Plunging2 = 9,
  Plunging3 = 10,
  E1 = 11,
  E2 = 12,
  E3 = 13,
  // The same hit counted twice through the second argument of atk: 2 x 0.84 = 1.68 of ATK in the
  // first column. Add either this or E3 to a total, not both.
  E3Times2 = 14,
  Q1 = 15,
  Q2 = 16,
  // Eight strikes as one entry: 8 x 0.24 = 1.92 of ATK in the first column. A full burst is Q1 +
  // Q2Times8 + Q3, or 0.88 + 1.92 + 1.888 = 4.688.
  Q2Times8 = 17,
  Q3 = 18,
};

// Multiplied rows sit right after their single-hit row and repeat its element and category, so the
// pair differs in the count alone. Keep that true when editing one of them.
inline constexpr EntryRow kRows[] = {
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP1)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP2)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP3)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP4)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP5)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP6)}},
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP7)}},
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP8)}},
    {Element::Physical, SkillType::PlungingAttackInAction, {atk(kNormalP10)}},
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP11)}},
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP12)}},
    {Element::Electro, SkillType::ElementalSkill, {atk(kSkillP1)}},
    {Element::Electro, SkillType::ElementalSkill, {atk(kSkillP2)}},
    {Element::Electro, SkillType::ElementalSkill, {atk(kSkillP3)}},
    {Element::Electro, SkillType::ElementalSkill, {atk(kSkillP3, 2)}},
    {Element::Electro, SkillType::ElementalBurst, {atk(kBurstP1)}},
    {Element::Electro, SkillType::ElementalBurst, {atk(kBurstP2)}},
    {Element::Electro, SkillType::ElementalBurst, {atk(kBurstP2, 8)}},
    {Element::Electro, SkillType::ElementalBurst, {atk(kBurstP3)}},
};
// 19 is Q3 + 1; the count covers the two multiplied rows.
static_assert(std::size(kRows) == 19);

}  // namespace zelo::keqing
