// Citlali: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows, in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/electro_cryo/data/gen_entries.py; edit the behaviour in
// citlali.cpp, not here.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::citlali {

using namespace zelo::rows;

// Normal and charged hits use P1 to P4 and the plunge P6 to P8, so P6 belongs to index 4.
inline constexpr Param kNormalP1 = {{0.4341, 0.4666, 0.4992, 0.5426, 0.5751, 0.6077, 0.6511, 0.6945, 0.7379, 0.7813, 0.8247, 0.8681, 0.9224, 0.9767, 1.0309}, TalentGroup::Normal};
inline constexpr Param kNormalP2 = {{0.3881, 0.4172, 0.4464, 0.4852, 0.5143, 0.5434, 0.5822, 0.621, 0.6598, 0.6986, 0.7375, 0.7763, 0.8248, 0.8733, 0.9218}, TalentGroup::Normal};
inline constexpr Param kNormalP3 = {{0.5377, 0.578, 0.6184, 0.6721, 0.7125, 0.7528, 0.8066, 0.8603, 0.9141, 0.9679, 1.0217, 1.0754, 1.1426, 1.2099, 1.2771}, TalentGroup::Normal};
inline constexpr Param kNormalP4 = {{0.992, 1.0664, 1.1408, 1.24, 1.3144, 1.3888, 1.488, 1.5872, 1.6864, 1.7856, 1.8848, 1.984, 2.108, 2.232, 2.356}, TalentGroup::Normal};
inline constexpr Param kNormalP6 = {{0.5683, 0.6145, 0.6608, 0.7269, 0.7731, 0.826, 0.8987, 0.9714, 1.0441, 1.1234, 1.2027, 1.282, 1.3612, 1.4405, 1.5198}, TalentGroup::Normal};
inline constexpr Param kNormalP7 = {{1.1363, 1.2288, 1.3213, 1.4535, 1.5459, 1.6517, 1.797, 1.9423, 2.0877, 2.2462, 2.4048, 2.5634, 2.7219, 2.8805, 3.039}, TalentGroup::Normal};
inline constexpr Param kNormalP8 = {{1.4193, 1.5349, 1.6504, 1.8154, 1.931, 2.063, 2.2445, 2.4261, 2.6076, 2.8057, 3.0037, 3.2018, 3.3998, 3.5979, 3.7959}, TalentGroup::Normal};
// Damage of E1, which comes after the shield in the rows although its parameter number is lower.
inline constexpr Param kSkillP1 = {{0.7296, 0.7843, 0.839, 0.912, 0.9667, 1.0214, 1.0944, 1.1674, 1.2403, 1.3133, 1.3862, 1.4592, 1.5504, 1.6416, 1.7328}, TalentGroup::Skill};
// A ratio on mastery, not attack, for the shield. With the first column and 500 mastery it starts
// at 5.76 * 500 + 1386.6759 = 4266.6759.
inline constexpr Param kSkillP2 = {{5.76, 6.192, 6.624, 7.2, 7.632, 8.064, 8.64, 9.216, 9.792, 10.368, 10.944, 11.52, 12.24, 12.96, 13.68}, TalentGroup::Skill};
inline constexpr Param kSkillP3 = {{1386.6759, 1525.3628, 1675.6068, 1837.4082, 2010.7667, 2195.6826, 2392.1558, 2600.186, 2819.7734, 3050.9182, 3293.6204, 3547.8796, 3813.696, 4091.0698, 4380.0005}, TalentGroup::Skill};
// Attack part of E2. With the first passive-dependent addition in damage_entry, 0.9 of her mastery
// joins it, so at 1000 attack and 500 mastery the 170.2 from here is smaller than the 450 from
// mastery.
inline constexpr Param kSkillP5 = {{0.1702, 0.183, 0.1958, 0.2128, 0.2256, 0.2383, 0.2554, 0.2724, 0.2894, 0.3064, 0.3235, 0.3405, 0.3618, 0.383, 0.4043}, TalentGroup::Skill};
// Attack part of Q1, which also takes 12 times her mastery with the second passive; Q2 below gets
// no such addition.
inline constexpr Param kBurstP1 = {{5.376, 5.7792, 6.1824, 6.72, 7.1232, 7.5264, 8.064, 8.6016, 9.1392, 9.6768, 10.2144, 10.752, 11.424, 12.096, 12.768}, TalentGroup::Burst};
inline constexpr Param kBurstP2 = {{1.344, 1.4448, 1.5456, 1.68, 1.7808, 1.8816, 2.016, 2.1504, 2.2848, 2.4192, 2.5536, 2.688, 2.856, 3.024, 3.192}, TalentGroup::Burst};

// damage_entry compares the index with E2 and Q1, so these values decide results. If a row were
// inserted before them without renumbering, the mastery ratios would land on other hits.
enum Entry : int {
  Normal1 = 0,
  Normal2 = 1,
  Normal3 = 2,
  Charged = 3,
  Plunging1 = 4,
  Plunging2 = 5,
  Plunging3 = 6,
  // The shield comes before the skill's damage, which moves E1 to 8 and E2 to 9.
  EShield = 7,
  E1 = 8,
  E2 = 9,
  Q1 = 10,
  Q2 = 11,
};

// The shield row adds its mastery and flat parts, has no skill type and is marked by
// HitKind::Shield; the other rows scale on attack alone until damage_entry adds mastery.
inline constexpr EntryRow kRows[] = {
    {Element::Cryo, SkillType::NormalAttack, {atk(kNormalP1)}},
    {Element::Cryo, SkillType::NormalAttack, {atk(kNormalP2)}},
    {Element::Cryo, SkillType::NormalAttack, {atk(kNormalP3)}},
    {Element::Cryo, SkillType::ChargedAttack, {atk(kNormalP4)}},
    {Element::Cryo, SkillType::PlungingAttackInAction, {atk(kNormalP6)}},
    {Element::Cryo, SkillType::PlungingAttackOnGround, {atk(kNormalP7)}},
    {Element::Cryo, SkillType::PlungingAttackOnGround, {atk(kNormalP8)}},
    {Element::Cryo, SkillType::NoneType, {em(kSkillP2), flat(kSkillP3)}, HitKind::Shield},
    {Element::Cryo, SkillType::ElementalSkill, {atk(kSkillP1)}},
    {Element::Cryo, SkillType::ElementalSkill, {atk(kSkillP5)}},
    {Element::Cryo, SkillType::ElementalBurst, {atk(kBurstP1)}},
    {Element::Cryo, SkillType::ElementalBurst, {atk(kBurstP2)}},
};
// Twelve rows for values 0 to 11. The order is not checked, which matters most for E2 and Q1.
static_assert(std::size(kRows) == 12);

}  // namespace zelo::citlali
