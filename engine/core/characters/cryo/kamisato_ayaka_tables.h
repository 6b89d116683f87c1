// KamisatoAyaka: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows, in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/electro_cryo/data/gen_entries.py; edit the behaviour in
// kamisato_ayaka.cpp, not here.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::kamisato_ayaka {

using namespace zelo::rows;

// Begins the per-level shares of ATK for the sword hits. They stay the same after a dash:
// kamisato_ayaka.cpp changes the element of the resulting hit, not the share.
inline constexpr Param kNormalP1 = {{0.4573, 0.4945, 0.5317, 0.5849, 0.6221, 0.6646, 0.7231, 0.7816, 0.8401, 0.9039, 0.9677, 1.0315, 1.0953, 1.1591, 1.2229}, TalentGroup::Normal};
inline constexpr Param kNormalP2 = {{0.4868, 0.5265, 0.5661, 0.6227, 0.6623, 0.7076, 0.7699, 0.8322, 0.8944, 0.9624, 1.0303, 1.0982, 1.1662, 1.2341, 1.302}, TalentGroup::Normal};
inline constexpr Param kNormalP3 = {{0.6262, 0.6772, 0.7282, 0.801, 0.8519, 0.9102, 0.9903, 1.0704, 1.1505, 1.2379, 1.3253, 1.4126, 1.5, 1.5874, 1.6748}, TalentGroup::Normal};
// Is the share of one strike of the fourth normal attack and feeds both Normal4 and Normal4Times3.
inline constexpr Param kNormalP4 = {{0.2265, 0.2449, 0.2633, 0.2897, 0.3081, 0.3292, 0.3581, 0.3871, 0.4161, 0.4477, 0.4793, 0.5109, 0.5425, 0.5741, 0.6057}, TalentGroup::Normal};
// Belongs to Normal5, row 5, since no table between kNormalP4 and this one is defined.
inline constexpr Param kNormalP7 = {{0.7818, 0.8455, 0.9091, 1, 1.0636, 1.1364, 1.2364, 1.3364, 1.4364, 1.5455, 1.6545, 1.7636, 1.8727, 1.9818, 2.0909}, TalentGroup::Normal};
inline constexpr Param kNormalP8 = {{0.5513, 0.5961, 0.641, 0.7051, 0.75, 0.8013, 0.8718, 0.9423, 1.0128, 1.0897, 1.1666, 1.2435, 1.3205, 1.3974, 1.4743}, TalentGroup::Normal};
inline constexpr Param kNormalP10 = {{0.6393, 0.6914, 0.7434, 0.8177, 0.8698, 0.9293, 1.011, 1.0928, 1.1746, 1.2638, 1.353, 1.4422, 1.5314, 1.6206, 1.7098}, TalentGroup::Normal};
inline constexpr Param kNormalP11 = {{1.2784, 1.3824, 1.4865, 1.6351, 1.7392, 1.8581, 2.0216, 2.1851, 2.3486, 2.527, 2.7054, 2.8838, 3.0622, 3.2405, 3.4189}, TalentGroup::Normal};
inline constexpr Param kNormalP12 = {{1.5968, 1.7267, 1.8567, 2.0424, 2.1723, 2.3209, 2.5251, 2.7293, 2.9336, 3.1564, 3.3792, 3.602, 3.8248, 4.0476, 4.2704}, TalentGroup::Normal};
inline constexpr Param kSkillP1 = {{2.392, 2.5714, 2.7508, 2.99, 3.1694, 3.3488, 3.588, 3.8272, 4.0664, 4.3056, 4.5448, 4.784, 5.083, 5.382, 5.681}, TalentGroup::Skill};
inline constexpr Param kBurstP1 = {{1.123, 1.2072, 1.2915, 1.4038, 1.488, 1.5722, 1.6845, 1.7968, 1.9091, 2.0214, 2.1337, 2.246, 2.3864, 2.5268, 2.6671}, TalentGroup::Burst};
// Feeds Q2 and is one and a half times kBurstP1 in the first column, 1.5 * 1.123 = 1.6845.
inline constexpr Param kBurstP2 = {{1.6845, 1.8108, 1.9372, 2.1056, 2.232, 2.3583, 2.5268, 2.6952, 2.8637, 3.0321, 3.2006, 3.369, 3.5796, 3.7901, 4.0007}, TalentGroup::Burst};

// damage_entry tests for Charged and ChargedTimes3 by name, and both get the 2.98 bonus of the
// sixth constellation when use_c6 is set. Another charged entry would need adding to that test as
// well as here.
enum Entry : int {
  Normal1 = 0,
  Normal2 = 1,
  Normal3 = 2,
  Normal4 = 3,
  Normal4Times3 = 4,
  Normal5 = 5,
  Charged = 6,
  ChargedTimes3 = 7,
  Plunging1 = 8,
  Plunging2 = 9,
  Plunging3 = 10,
  E1 = 11,
  Q1 = 12,
  Q2 = 13,
};

// Physical is the element before infusion: with after_dash set, damage_entry calls infuse on its
// own HitSpec, while these constant rows stay unchanged for the next call. The Times3 rows scale
// the share by 3 within one entry, so they are alternatives to the single-strike rows, and adding
// both would count a strike twice.
inline constexpr EntryRow kRows[] = {
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP1)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP2)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP3)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP4)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP4, 3)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP7)}},
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP8)}},
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP8, 3)}},
    {Element::Physical, SkillType::PlungingAttackInAction, {atk(kNormalP10)}},
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP11)}},
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP12)}},
    {Element::Cryo, SkillType::ElementalSkill, {atk(kSkillP1)}},
    {Element::Cryo, SkillType::ElementalBurst, {atk(kBurstP1)}},
    {Element::Cryo, SkillType::ElementalBurst, {atk(kBurstP2)}},
};
// Fixes the number of rows at 14, single and tripled variants counted separately.
static_assert(std::size(kRows) == 14);

}  // namespace zelo::kamisato_ayaka
