// Wriothesley: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows, in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/electro_cryo/data/gen_entries.py; edit the behaviour in
// wriothesley.cpp, not here.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::wriothesley {

using namespace zelo::rows;

// Each Param pairs fifteen ascending values, one per talent level, with the TalentGroup whose
// level picks among them. They are fractions of a stat, not percentages: the first value here,
// 0.5336, means 53.36% of ATK at level 1.
inline constexpr Param kNormalP1 = {{0.5336, 0.577, 0.6205, 0.6825, 0.7259, 0.7756, 0.8438, 0.9121, 0.9803, 1.0548, 1.1292, 1.2037, 1.2781, 1.3526, 1.4271}, TalentGroup::Normal};
inline constexpr Param kNormalP2 = {{0.518, 0.5601, 0.6023, 0.6625, 0.7047, 0.7529, 0.8191, 0.8854, 0.9517, 1.0239, 1.0962, 1.1685, 1.2408, 1.313, 1.3853}, TalentGroup::Normal};
inline constexpr Param kNormalP3 = {{0.6722, 0.7269, 0.7817, 0.8598, 0.9145, 0.9771, 1.0631, 1.149, 1.235, 1.3288, 1.4226, 1.5164, 1.6102, 1.704, 1.7978}, TalentGroup::Normal};
inline constexpr Param kNormalP4 = {{0.379, 0.4099, 0.4407, 0.4848, 0.5157, 0.5509, 0.5994, 0.6479, 0.6964, 0.7493, 0.8022, 0.855, 0.9079, 0.9608, 1.0137}, TalentGroup::Normal};
inline constexpr Param kNormalP5 = {{0.379, 0.4099, 0.4407, 0.4848, 0.5157, 0.5509, 0.5994, 0.6479, 0.6964, 0.7493, 0.8022, 0.855, 0.9079, 0.9608, 1.0137}, TalentGroup::Normal};
inline constexpr Param kNormalP6 = {{0.9074, 0.9813, 1.0551, 1.1607, 1.2345, 1.3189, 1.435, 1.5511, 1.6671, 1.7937, 1.9204, 2.047, 2.1736, 2.3002, 2.4268}, TalentGroup::Normal};
// Two charged rows share this array, the plain one and the first passive's, so a changed value
// moves both.
inline constexpr Param kNormalP7 = {{1.5296, 1.6443, 1.759, 1.912, 2.0267, 2.1414, 2.2944, 2.4474, 2.6003, 2.7533, 2.9062, 3.0592, 3.2504, 3.4416, 3.6328}, TalentGroup::Normal};
inline constexpr Param kNormalP9 = {{0.5683, 0.6145, 0.6608, 0.7269, 0.7731, 0.826, 0.8987, 0.9714, 1.0441, 1.1234, 1.2027, 1.282, 1.3612, 1.4405, 1.5198}, TalentGroup::Normal};
inline constexpr Param kNormalP10 = {{1.1363, 1.2288, 1.3213, 1.4535, 1.5459, 1.6517, 1.797, 1.9423, 2.0877, 2.2462, 2.4048, 2.5634, 2.7219, 2.8805, 3.039}, TalentGroup::Normal};
inline constexpr Param kNormalP11 = {{1.4193, 1.5349, 1.6504, 1.8154, 1.931, 2.063, 2.2445, 2.4261, 2.6076, 2.8057, 3.0037, 3.2018, 3.3998, 3.5979, 3.7959}, TalentGroup::Normal};
// No row uses this one. damage_entry in wriothesley.cpp reads it as a total multiplier and takes
// off 1.0 to get the extra part, so 1.4317 at level 1 becomes 0.4317. The values therefore have to
// stay above 1.
inline constexpr Param kSkillP1 = {{1.4317, 1.4575, 1.4834, 1.517, 1.5429, 1.5687, 1.6023, 1.6359, 1.6695, 1.7031, 1.7367, 1.7703, 1.8039, 1.8375, 1.8711}, TalentGroup::Skill};
inline constexpr Param kBurstP1 = {{1.272, 1.3674, 1.4628, 1.59, 1.6854, 1.7808, 1.908, 2.0352, 2.1624, 2.2896, 2.4168, 2.544, 2.703, 2.862, 3.021}, TalentGroup::Burst};
inline constexpr Param kBurstP2 = {{0.424, 0.4558, 0.4876, 0.53, 0.5618, 0.5936, 0.636, 0.6784, 0.7208, 0.7632, 0.8056, 0.848, 0.901, 0.954, 1.007}, TalentGroup::Burst};

// Each value is the position of its row in kRows, so a row and its enumerator must be added or
// moved together. damage_entry compares the index with ChargedTalent1 to decide who gets the first
// passive's bonuses.
enum Entry : int {
  Normal1 = 0,
  Normal2 = 1,
  Normal3 = 2,
  Normal4Div2 = 3,
  Normal5 = 4,
  Charged = 5,
  ChargedTalent1 = 6,
  Plunging1 = 7,
  Plunging2 = 8,
  Plunging3 = 9,
  Q1 = 10,
  Q2 = 11,
};

// Rows 5 and 6 are identical, so only the index tells the passive's charged attack from the
// ordinary one. The SkillType matters too: NormalAttack opens a row to the Chilling Penalty
// scaling and ElementalBurst to the second constellation's bonus.
inline constexpr EntryRow kRows[] = {
    {Element::Cryo, SkillType::NormalAttack, {atk(kNormalP1)}},
    {Element::Cryo, SkillType::NormalAttack, {atk(kNormalP2)}},
    {Element::Cryo, SkillType::NormalAttack, {atk(kNormalP3)}},
    {Element::Cryo, SkillType::NormalAttack, {atk(kNormalP4, 0.5), atk(kNormalP5, 0.5)}},
    {Element::Cryo, SkillType::NormalAttack, {atk(kNormalP6)}},
    {Element::Cryo, SkillType::ChargedAttack, {atk(kNormalP7)}},
    {Element::Cryo, SkillType::ChargedAttack, {atk(kNormalP7)}},
    {Element::Cryo, SkillType::PlungingAttackInAction, {atk(kNormalP9)}},
    {Element::Cryo, SkillType::PlungingAttackOnGround, {atk(kNormalP10)}},
    {Element::Cryo, SkillType::PlungingAttackOnGround, {atk(kNormalP11)}},
    {Element::Cryo, SkillType::ElementalBurst, {atk(kBurstP1)}},
    {Element::Cryo, SkillType::ElementalBurst, {atk(kBurstP2)}},
};
// The count must be one more than the last enumerator, Q2 = 11. This stops a row being added or
// dropped unnoticed, but two swapped rows would still compile.
static_assert(std::size(kRows) == 12);

}  // namespace zelo::wriothesley
