// Razor: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows, in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/electro_cryo/data/gen_entries.py; edit the behaviour in
// razor.cpp, not here.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::razor {

using namespace zelo::rows;

// Supplies the multipliers and row layout behind Razor's damage entries. A Param pairs fifteen
// values with the talent group whose level selects among them, and kRows joins those Params to an
// element and a skill type. razor.cpp passes the whole array to plain_entry, so an entry index is
// a position in kRows. The last four rows reuse the normal-attack Params and multiply them by a
// burst Param, so two talents feed the same hit.
inline constexpr Param kNormalP1 = {{0.9592, 1.0246, 1.09, 1.1772, 1.2426, 1.3189, 1.417, 1.5151, 1.6132, 1.7113, 1.8094, 1.9075, 2.0056, 2.1037, 2.2018}, TalentGroup::Normal};
inline constexpr Param kNormalP2 = {{0.8263, 0.8827, 0.939, 1.0141, 1.0705, 1.1362, 1.2207, 1.3052, 1.3897, 1.4742, 1.5587, 1.6433, 1.7278, 1.8123, 1.8968}, TalentGroup::Normal};
inline constexpr Param kNormalP3 = {{1.0331, 1.1036, 1.174, 1.2679, 1.3384, 1.4205, 1.5262, 1.6319, 1.7375, 1.8432, 1.9488, 2.0545, 2.1602, 2.2658, 2.3715}, TalentGroup::Normal};
inline constexpr Param kNormalP4 = {{1.3605, 1.4532, 1.546, 1.6697, 1.7624, 1.8707, 2.0098, 2.1489, 2.2881, 2.4272, 2.5664, 2.7055, 2.8446, 2.9838, 3.1229}, TalentGroup::Normal};
inline constexpr Param kNormalP5 = {{0.6254, 0.6763, 0.7272, 0.7999, 0.8508, 0.909, 0.989, 1.069, 1.149, 1.2362, 1.3235, 1.4108, 1.498, 1.5853, 1.6726}, TalentGroup::Normal};
inline constexpr Param kNormalP6 = {{1.1309, 1.223, 1.315, 1.4465, 1.5386, 1.6438, 1.7884, 1.9331, 2.0777, 2.2355, 2.3933, 2.5511, 2.7089, 2.8667, 3.0245}, TalentGroup::Normal};
// The P numbers are parameter slots, not entry numbers. The slots jump from P6 to P9 here, and P9
// feeds Plunging1, which is entry 6.
inline constexpr Param kNormalP9 = {{0.8205, 0.8872, 0.954, 1.0494, 1.1162, 1.1925, 1.2975, 1.4024, 1.5074, 1.6219, 1.7363, 1.8508, 1.9653, 2.0798, 2.1943}, TalentGroup::Normal};
inline constexpr Param kNormalP10 = {{1.6406, 1.7741, 1.9077, 2.0984, 2.232, 2.3846, 2.5944, 2.8043, 3.0141, 3.243, 3.4719, 3.7009, 3.9298, 4.1587, 4.3876}, TalentGroup::Normal};
inline constexpr Param kNormalP11 = {{2.0492, 2.216, 2.3828, 2.621, 2.7878, 2.9785, 3.2406, 3.5027, 3.7648, 4.0507, 4.3366, 4.6226, 4.9085, 5.1944, 5.4804}, TalentGroup::Normal};
inline constexpr Param kSkillP1 = {{1.992, 2.1414, 2.2908, 2.49, 2.6394, 2.7888, 2.988, 3.1872, 3.3864, 3.5856, 3.7848, 3.984, 4.233, 4.482, 4.731}, TalentGroup::Skill};
inline constexpr Param kSkillP2 = {{2.952, 3.1734, 3.3948, 3.69, 3.9114, 4.1328, 4.428, 4.7232, 5.0184, 5.3136, 5.6088, 5.904, 6.273, 6.642, 7.011}, TalentGroup::Skill};
// No row uses this one. razor.cpp multiplies it by the sigil count, clamped to 0 to 3, to get
// recharge: 3 sigils give 3 * 0.2 = 0.6. The value is the same in every column, so the skill level
// does not change the result.
inline constexpr Param kSkillP3 = {{0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2}, TalentGroup::Skill};
inline constexpr Param kBurstP1 = {{1.6, 1.72, 1.84, 2, 2.12, 2.24, 2.4, 2.56, 2.72, 2.88, 3.04, 3.2, 3.4, 3.6, 3.8}, TalentGroup::Burst};
// A factor on the normal-attack multipliers rather than a hit of its own. With both talents at the
// tenth column, QNormal1 comes to 1.7113 * 0.432 = 0.7393 of ATK.
inline constexpr Param kBurstP2 = {{0.24, 0.258, 0.276, 0.3, 0.318, 0.336, 0.36, 0.384, 0.408, 0.432, 0.456, 0.48, 0.51, 0.54, 0.57}, TalentGroup::Burst};

// Each value is the position of its row in kRows, so the two lists must change together. The enum
// is unscoped, so its names convert to int and land in the character's namespace, which keeps
// Normal1 here apart from Normal1 of another character.
enum Entry : int {
  Normal1 = 0,
  Normal2 = 1,
  Normal3 = 2,
  Normal4 = 3,
  Charged1 = 4,
  Charged2 = 5,
  Plunging1 = 6,
  Plunging2 = 7,
  Plunging3 = 8,
  E1 = 9,
  E2 = 10,
  Q1 = 11,
  QNormal1 = 12,
  QNormal2 = 13,
  QNormal3 = 14,
  QNormal4 = 15,
};

// QNormal1 to QNormal4 are typed ElementalBurst and Electro although they start from the physical
// normal-attack Params, so they count as burst damage.
inline constexpr EntryRow kRows[] = {
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP1)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP2)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP3)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP4)}},
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP5)}},
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP6)}},
    {Element::Physical, SkillType::PlungingAttackInAction, {atk(kNormalP9)}},
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP10)}},
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP11)}},
    {Element::Electro, SkillType::ElementalSkill, {atk(kSkillP1)}},
    {Element::Electro, SkillType::ElementalSkill, {atk(kSkillP2)}},
    {Element::Electro, SkillType::ElementalBurst, {atk(kBurstP1)}},
    {Element::Electro, SkillType::ElementalBurst, {atk_times(kNormalP1, kBurstP2)}},
    {Element::Electro, SkillType::ElementalBurst, {atk_times(kNormalP2, kBurstP2)}},
    {Element::Electro, SkillType::ElementalBurst, {atk_times(kNormalP3, kBurstP2)}},
    {Element::Electro, SkillType::ElementalBurst, {atk_times(kNormalP4, kBurstP2)}},
};
// Catches an added or dropped row, since the last enumerator is 15. It compares the count alone,
// so two swapped rows would still compile and give wrong damage.
static_assert(std::size(kRows) == 16);

}  // namespace zelo::razor
