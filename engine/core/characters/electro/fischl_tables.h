// Fischl: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows, in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/electro_cryo/data/gen_entries.py; edit the behaviour in
// fischl.cpp, not here.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::fischl {

using namespace zelo::rows;

// Lists thirteen hits, each with a single ATK term, so an entry's base ratio is simply one value
// of one Param. In fischl.cpp, damage_entry applies the selected row first and then adds an extra
// ATK ratio to two entries, depending on constellation. Those extras are fixed numbers kept in the
// code there, and the tables hold just the part that grows with talent level. The link between the
// two is the Entry value, which is also the row position.
inline constexpr Param kNormalP1 = {{0.4412, 0.4771, 0.513, 0.5643, 0.6002, 0.6413, 0.6977, 0.7541, 0.8105, 0.8721, 0.9337, 0.9952, 1.0568, 1.1183, 1.1799}, TalentGroup::Normal};
inline constexpr Param kNormalP2 = {{0.4678, 0.5059, 0.544, 0.5984, 0.6365, 0.68, 0.7398, 0.7997, 0.8595, 0.9248, 0.9901, 1.0554, 1.1206, 1.1859, 1.2512}, TalentGroup::Normal};
inline constexpr Param kNormalP3 = {{0.5814, 0.6287, 0.676, 0.7436, 0.7909, 0.845, 0.9194, 0.9937, 1.0681, 1.1492, 1.2303, 1.3114, 1.3926, 1.4737, 1.5548}, TalentGroup::Normal};
inline constexpr Param kNormalP4 = {{0.5771, 0.624, 0.671, 0.7381, 0.7851, 0.8388, 0.9126, 0.9864, 1.0602, 1.1407, 1.2212, 1.3017, 1.3823, 1.4628, 1.5433}, TalentGroup::Normal};
inline constexpr Param kNormalP5 = {{0.7207, 0.7793, 0.838, 0.9218, 0.9805, 1.0475, 1.1397, 1.2319, 1.324, 1.4246, 1.5252, 1.6257, 1.7263, 1.8268, 1.9274}, TalentGroup::Normal};
inline constexpr Param kNormalP6 = {{0.4386, 0.4743, 0.51, 0.561, 0.5967, 0.6375, 0.6936, 0.7497, 0.8058, 0.867, 0.9282, 0.9894, 1.0506, 1.1118, 1.173}, TalentGroup::Normal};
// The Electro charged hit, 1.24 to 2.945. It rises by 2.375 overall, while the Physical charged
// hit in kNormalP6 rises by about 2.67, so the gap between them narrows at high levels.
inline constexpr Param kNormalP7 = {{1.24, 1.333, 1.426, 1.55, 1.643, 1.736, 1.86, 1.984, 2.108, 2.232, 2.356, 2.48, 2.635, 2.79, 2.945}, TalentGroup::Normal};
inline constexpr Param kNormalP8 = {{0.5683, 0.6145, 0.6608, 0.7269, 0.7731, 0.826, 0.8987, 0.9714, 1.0441, 1.1234, 1.2027, 1.282, 1.3612, 1.4405, 1.5198}, TalentGroup::Normal};
inline constexpr Param kNormalP9 = {{1.1363, 1.2288, 1.3213, 1.4535, 1.5459, 1.6517, 1.797, 1.9423, 2.0877, 2.2462, 2.4048, 2.5634, 2.7219, 2.8805, 3.039}, TalentGroup::Normal};
inline constexpr Param kNormalP10 = {{1.4193, 1.5349, 1.6504, 1.8154, 1.931, 2.063, 2.2445, 2.4261, 2.6076, 2.8057, 3.0037, 3.2018, 3.3998, 3.5979, 3.7959}, TalentGroup::Normal};
inline constexpr Param kSkillP1 = {{0.888, 0.9546, 1.0212, 1.11, 1.1766, 1.2432, 1.332, 1.4208, 1.5096, 1.5984, 1.6872, 1.776, 1.887, 1.998, 2.109}, TalentGroup::Skill};
// Base ratio of E2 without constellations. From the second constellation, damage_entry adds 2.0,
// so the first column becomes 1.1544 + 2.0 = 3.1544 of ATK.
inline constexpr Param kSkillP2 = {{1.1544, 1.241, 1.3276, 1.443, 1.5296, 1.6162, 1.7316, 1.847, 1.9625, 2.0779, 2.1934, 2.3088, 2.4531, 2.5974, 2.7417}, TalentGroup::Skill};
// From the fourth constellation, Q1 gains a fixed 2.22: 2.08 + 2.22 = 4.30 of ATK in the first
// column. The extra does not grow with the burst level.
inline constexpr Param kBurstP1 = {{2.08, 2.236, 2.392, 2.6, 2.756, 2.912, 3.12, 3.328, 3.536, 3.744, 3.952, 4.16, 4.42, 4.68, 4.94}, TalentGroup::Burst};

// The first ten values line up with kNormalP1 to kNormalP10, each suffix being one more than its
// entry value.
enum Entry : int {
  Normal1 = 0,
  Normal2 = 1,
  Normal3 = 2,
  Normal4 = 3,
  Normal5 = 4,
  Charged1 = 5,
  Charged2 = 6,
  Plunging1 = 7,
  Plunging2 = 8,
  Plunging3 = 9,
  E1 = 10,
  // Compared by name in damage_entry; swapping E1 and E2 here without moving the rows would put
  // the constellation bonus on the wrong hit.
  E2 = 11,
  Q1 = 12,
};

// Charged1 and Charged2 share a category but differ in element, so they need separate rows.
inline constexpr EntryRow kRows[] = {
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP1)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP2)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP3)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP4)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP5)}},
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP6)}},
    {Element::Electro, SkillType::ChargedAttack, {atk(kNormalP7)}},
    {Element::Physical, SkillType::PlungingAttackInAction, {atk(kNormalP8)}},
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP9)}},
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP10)}},
    {Element::Electro, SkillType::ElementalSkill, {atk(kSkillP1)}},
    {Element::Electro, SkillType::ElementalSkill, {atk(kSkillP2)}},
    {Element::Electro, SkillType::ElementalBurst, {atk(kBurstP1)}},
};
// 13 is Q1 + 1; a new entry needs a row, an enum value and a new count here.
static_assert(std::size(kRows) == 13);

}  // namespace zelo::fischl
