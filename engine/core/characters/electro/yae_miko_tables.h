// YaeMiko: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows, in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/electro_cryo/data/gen_entries.py; edit the behaviour in
// yae_miko.cpp, not here.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::yae_miko {

using namespace zelo::rows;

// Supplies the multipliers and row layout for Yae Miko's hits, which are Electro and scale with
// ATK. yae_miko.cpp looks up a row by index and applies it at the character's talent levels, then
// uses the row's skill type, not its index, to decide on the constellation 6 bonus. Her mastery
// passive works separately, through an attribute for skill damage.
inline constexpr Param kNormalP1 = {{0.3966, 0.4263, 0.4561, 0.4957, 0.5255, 0.5552, 0.5949, 0.6345, 0.6742, 0.7139, 0.7535, 0.7932, 0.8427, 0.8923, 0.9419}, TalentGroup::Normal};
inline constexpr Param kNormalP2 = {{0.3852, 0.4141, 0.443, 0.4815, 0.5104, 0.5393, 0.5778, 0.6163, 0.6548, 0.6933, 0.7319, 0.7704, 0.8185, 0.8667, 0.9148}, TalentGroup::Normal};
inline constexpr Param kNormalP3 = {{0.5689, 0.6116, 0.6542, 0.7111, 0.7538, 0.7964, 0.8533, 0.9102, 0.9671, 1.024, 1.0809, 1.1378, 1.2089, 1.28, 1.3511}, TalentGroup::Normal};
inline constexpr Param kNormalP4 = {{1.4289, 1.5361, 1.6433, 1.7862, 1.8934, 2.0005, 2.1434, 2.2863, 2.4292, 2.5721, 2.715, 2.8579, 3.0365, 3.2151, 3.3938}, TalentGroup::Normal};
inline constexpr Param kNormalP6 = {{0.5683, 0.6145, 0.6608, 0.7269, 0.7731, 0.826, 0.8987, 0.9714, 1.0441, 1.1234, 1.2027, 1.282, 1.3612, 1.4405, 1.5198}, TalentGroup::Normal};
inline constexpr Param kNormalP7 = {{1.1363, 1.2288, 1.3213, 1.4535, 1.5459, 1.6517, 1.797, 1.9423, 2.0877, 2.2462, 2.4048, 2.5634, 2.7219, 2.8805, 3.039}, TalentGroup::Normal};
inline constexpr Param kNormalP8 = {{1.4193, 1.5349, 1.6504, 1.8154, 1.931, 2.063, 2.2445, 2.4261, 2.6076, 2.8057, 3.0037, 3.2018, 3.3998, 3.5979, 3.7959}, TalentGroup::Normal};
inline constexpr Param kSkillP1 = {{0.6067, 0.6522, 0.6977, 0.7584, 0.8039, 0.8494, 0.9101, 0.9708, 1.0314, 1.0921, 1.1528, 1.2134, 1.2893, 1.3651, 1.441}, TalentGroup::Skill};
inline constexpr Param kSkillP2 = {{0.7584, 0.8153, 0.8722, 0.948, 1.0049, 1.0618, 1.1376, 1.2134, 1.2893, 1.3651, 1.441, 1.5168, 1.6116, 1.7064, 1.8012}, TalentGroup::Skill};
inline constexpr Param kSkillP3 = {{0.948, 1.0191, 1.0902, 1.185, 1.2561, 1.3272, 1.422, 1.5168, 1.6116, 1.7064, 1.8012, 1.896, 2.0145, 2.133, 2.2515}, TalentGroup::Skill};
inline constexpr Param kSkillP4 = {{1.185, 1.2739, 1.3628, 1.4813, 1.5701, 1.659, 1.7775, 1.896, 2.0145, 2.133, 2.2515, 2.37, 2.5181, 2.6663, 2.8144}, TalentGroup::Skill};
inline constexpr Param kBurstP1 = {{2.6, 2.795, 2.99, 3.25, 3.445, 3.64, 3.9, 4.16, 4.42, 4.68, 4.94, 5.2, 5.525, 5.85, 6.175}, TalentGroup::Burst};
inline constexpr Param kBurstP2 = {{3.3382, 3.5885, 3.8389, 4.1727, 4.4231, 4.6734, 5.0072, 5.3411, 5.6749, 6.0087, 6.3425, 6.6763, 7.0936, 7.5109, 7.9281}, TalentGroup::Burst};

// Values are row positions in kRows. yae_miko.cpp names none of them, so a mismatch with the rows
// would show up as wrong numbers rather than as a compile error.
enum Entry : int {
  Normal1 = 0,
  Normal2 = 1,
  Normal3 = 2,
  Charged = 3,
  Plunging1 = 4,
  Plunging2 = 5,
  Plunging3 = 6,
  E1 = 7,
  E2 = 8,
  E3 = 9,
  E4 = 10,
  Q1 = 11,
  Q2 = 12,
};

// Rows typed ElementalSkill, E1 to E4, ignore 0.6 of DEF at constellation 6. The same type is what
// her second passive targets: 200 mastery gives 200 * 0.0015 = 0.3 skill bonus. Giving another row
// this type would hand it the DEF bonus too, and the two burst rows stay without it.
inline constexpr EntryRow kRows[] = {
    {Element::Electro, SkillType::NormalAttack, {atk(kNormalP1)}},
    {Element::Electro, SkillType::NormalAttack, {atk(kNormalP2)}},
    {Element::Electro, SkillType::NormalAttack, {atk(kNormalP3)}},
    {Element::Electro, SkillType::ChargedAttack, {atk(kNormalP4)}},
    {Element::Electro, SkillType::PlungingAttackInAction, {atk(kNormalP6)}},
    {Element::Electro, SkillType::PlungingAttackOnGround, {atk(kNormalP7)}},
    {Element::Electro, SkillType::PlungingAttackOnGround, {atk(kNormalP8)}},
    {Element::Electro, SkillType::ElementalSkill, {atk(kSkillP1)}},
    {Element::Electro, SkillType::ElementalSkill, {atk(kSkillP2)}},
    {Element::Electro, SkillType::ElementalSkill, {atk(kSkillP3)}},
    {Element::Electro, SkillType::ElementalSkill, {atk(kSkillP4)}},
    {Element::Electro, SkillType::ElementalBurst, {atk(kBurstP1)}},
    {Element::Electro, SkillType::ElementalBurst, {atk(kBurstP2)}},
};
// Thirteen rows match the enumerators 0 to 12. The check covers the count, not the order.
static_assert(std::size(kRows) == 13);

}  // namespace zelo::yae_miko
