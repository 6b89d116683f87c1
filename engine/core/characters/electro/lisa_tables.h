// Lisa: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows, in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/electro_cryo/data/gen_entries.py; edit the behaviour in
// lisa.cpp, not here.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::lisa {

using namespace zelo::rows;

// Lists Lisa's multipliers by talent level and arranges them as fourteen ATK-scaled hits, each of
// them Electro. lisa.cpp registers kRows through plain_entry with no effect function, so these
// rows are the whole of what her own entries contribute. A caller's index selects the row, the row
// selects the Param, and the Param's group tells which talent level to read.
inline constexpr Param kNormalP1 = {{0.396, 0.4257, 0.4554, 0.495, 0.5247, 0.5544, 0.594, 0.6336, 0.6732, 0.7128, 0.754, 0.8078, 0.8617, 0.9156, 0.9694}, TalentGroup::Normal};
inline constexpr Param kNormalP2 = {{0.3592, 0.3861, 0.4131, 0.449, 0.4759, 0.5029, 0.5388, 0.5747, 0.6106, 0.6466, 0.6839, 0.7328, 0.7816, 0.8305, 0.8793}, TalentGroup::Normal};
inline constexpr Param kNormalP3 = {{0.428, 0.4601, 0.4922, 0.535, 0.5671, 0.5992, 0.642, 0.6848, 0.7276, 0.7704, 0.8149, 0.8731, 0.9313, 0.9895, 1.0477}, TalentGroup::Normal};
inline constexpr Param kNormalP4 = {{0.5496, 0.5908, 0.632, 0.687, 0.7282, 0.7694, 0.8244, 0.8794, 0.9343, 0.9893, 1.0464, 1.1212, 1.1959, 1.2707, 1.3454}, TalentGroup::Normal};
// The multiplier of the charged attack, entry 4. It stays in the Normal group because charged
// attacks share the normal-attack talent level.
inline constexpr Param kNormalP5 = {{1.7712, 1.904, 2.0369, 2.214, 2.3468, 2.4797, 2.6568, 2.8339, 3.011, 3.1882, 3.3724, 3.6132, 3.8541, 4.095, 4.3359}, TalentGroup::Normal};
inline constexpr Param kNormalP7 = {{0.5683, 0.6145, 0.6608, 0.7269, 0.7731, 0.826, 0.8987, 0.9714, 1.0441, 1.1234, 1.2027, 1.282, 1.3612, 1.4405, 1.5198}, TalentGroup::Normal};
inline constexpr Param kNormalP8 = {{1.1363, 1.2288, 1.3213, 1.4535, 1.5459, 1.6517, 1.797, 1.9423, 2.0877, 2.2462, 2.4048, 2.5634, 2.7219, 2.8805, 3.039}, TalentGroup::Normal};
inline constexpr Param kNormalP9 = {{1.4193, 1.5349, 1.6504, 1.8154, 1.931, 2.063, 2.2445, 2.4261, 2.6076, 2.8057, 3.0037, 3.2018, 3.3998, 3.5979, 3.7959}, TalentGroup::Normal};
inline constexpr Param kSkillP1 = {{3.2, 3.44, 3.68, 4, 4.24, 4.48, 4.8, 5.12, 5.44, 5.76, 6.08, 6.4, 6.8, 7.2, 7.6}, TalentGroup::Skill};
inline constexpr Param kSkillP2 = {{3.68, 3.956, 4.232, 4.6, 4.876, 5.152, 5.52, 5.888, 6.256, 6.624, 6.992, 7.36, 7.82, 8.28, 8.74}, TalentGroup::Skill};
inline constexpr Param kSkillP3 = {{4.24, 4.558, 4.876, 5.3, 5.618, 5.936, 6.36, 6.784, 7.208, 7.632, 8.056, 8.48, 9.01, 9.54, 10.07}, TalentGroup::Skill};
inline constexpr Param kSkillP4 = {{4.872, 5.2374, 5.6028, 6.09, 6.4554, 6.8208, 7.308, 7.7952, 8.2824, 8.7696, 9.2568, 9.744, 10.353, 10.962, 11.571}, TalentGroup::Skill};
// Belongs to E1, the first skill entry, despite its higher suffix. The suffix is no guide to the
// row: E2 is the entry that reads kSkillP1.
inline constexpr Param kSkillP6 = {{0.8, 0.86, 0.92, 1, 1.06, 1.12, 1.2, 1.28, 1.36, 1.44, 1.52, 1.6, 1.7, 1.8, 1.9}, TalentGroup::Skill};
inline constexpr Param kBurstP1 = {{0.3656, 0.393, 0.4204, 0.457, 0.4844, 0.5118, 0.5484, 0.585, 0.6215, 0.6581, 0.6946, 0.7312, 0.7769, 0.8226, 0.8683}, TalentGroup::Burst};

// Indices into kRows, starting at 0 without gaps. Inserting an entry in the middle shifts the
// later ones, so their values and rows have to move together.
enum Entry : int {
  Normal1 = 0,
  Normal2 = 1,
  Normal3 = 2,
  Normal4 = 3,
  Charged = 4,
  Plunging1 = 5,
  Plunging2 = 6,
  Plunging3 = 7,
  E1 = 8,
  E2 = 9,
  E3 = 10,
  E4 = 11,
  E5 = 12,
  Q1 = 13,
};

// Even the plunging rows are Electro here, unlike those of the bow and sword users. Being inline
// constexpr, the array is one object for all including files and can serve as the template
// argument of plain_entry.
inline constexpr EntryRow kRows[] = {
    {Element::Electro, SkillType::NormalAttack, {atk(kNormalP1)}},
    {Element::Electro, SkillType::NormalAttack, {atk(kNormalP2)}},
    {Element::Electro, SkillType::NormalAttack, {atk(kNormalP3)}},
    {Element::Electro, SkillType::NormalAttack, {atk(kNormalP4)}},
    {Element::Electro, SkillType::ChargedAttack, {atk(kNormalP5)}},
    {Element::Electro, SkillType::PlungingAttackInAction, {atk(kNormalP7)}},
    {Element::Electro, SkillType::PlungingAttackOnGround, {atk(kNormalP8)}},
    {Element::Electro, SkillType::PlungingAttackOnGround, {atk(kNormalP9)}},
    {Element::Electro, SkillType::ElementalSkill, {atk(kSkillP6)}},
    {Element::Electro, SkillType::ElementalSkill, {atk(kSkillP1)}},
    {Element::Electro, SkillType::ElementalSkill, {atk(kSkillP2)}},
    {Element::Electro, SkillType::ElementalSkill, {atk(kSkillP3)}},
    {Element::Electro, SkillType::ElementalSkill, {atk(kSkillP4)}},
    {Element::Electro, SkillType::ElementalBurst, {atk(kBurstP1)}},
};
// Fourteen rows cover indices 0 to Q1 = 13. Only the count is checked at compile time; the pairing
// of rows with names is not.
static_assert(std::size(kRows) == 14);

}  // namespace zelo::lisa
