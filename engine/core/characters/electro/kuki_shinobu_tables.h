// KukiShinobu: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows, in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/electro_cryo/data/gen_entries.py; edit the behaviour in
// kuki_shinobu.cpp, not here.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::kuki_shinobu {

using namespace zelo::rows;

// Supplies the numbers and hit layout behind Kuki Shinobu's damage and healing entries.
// damage_entry in kuki_shinobu.cpp uses an index to pick a row of kRows, and apply_row puts that
// row's terms into the builder at the character's talent levels. The mastery extras of the second
// passive are added afterwards by comparing the same index with Entry, so the enum and the rows
// have to agree. Attack hits scale with ATK, while the heal and the burst scale with HP.
inline constexpr Param kNormalP1 = {{0.4876, 0.5273, 0.567, 0.6237, 0.6634, 0.7088, 0.7711, 0.8335, 0.8959, 0.9639, 1.0319, 1.1, 1.168, 1.2361, 1.3041}, TalentGroup::Normal};
inline constexpr Param kNormalP2 = {{0.4455, 0.4817, 0.518, 0.5698, 0.6061, 0.6475, 0.7045, 0.7615, 0.8184, 0.8806, 0.9428, 1.0049, 1.0671, 1.1292, 1.1914}, TalentGroup::Normal};
inline constexpr Param kNormalP3 = {{0.5934, 0.6417, 0.69, 0.759, 0.8073, 0.8625, 0.9384, 1.0143, 1.0902, 1.173, 1.2558, 1.3386, 1.4214, 1.5042, 1.587}, TalentGroup::Normal};
inline constexpr Param kNormalP4 = {{0.7611, 0.8231, 0.885, 0.9735, 1.0355, 1.1063, 1.2036, 1.301, 1.3983, 1.5045, 1.6107, 1.7169, 1.8231, 1.9293, 2.0355}, TalentGroup::Normal};
// Used twice, like kNormalP6: alone in row 4 and as one of the two terms of row 6. A change here
// moves both entries.
inline constexpr Param kNormalP5 = {{0.5563, 0.6016, 0.6469, 0.7116, 0.7569, 0.8086, 0.8798, 0.9509, 1.0221, 1.0997, 1.1774, 1.255, 1.3326, 1.4102, 1.4879}, TalentGroup::Normal};
inline constexpr Param kNormalP6 = {{0.6677, 0.722, 0.7763, 0.854, 0.9083, 0.9704, 1.0558, 1.1412, 1.2266, 1.3198, 1.4129, 1.5061, 1.5993, 1.6924, 1.7856}, TalentGroup::Normal};
inline constexpr Param kNormalP8 = {{0.6393, 0.6914, 0.7434, 0.8177, 0.8698, 0.9293, 1.011, 1.0928, 1.1746, 1.2638, 1.353, 1.4422, 1.5314, 1.6206, 1.7098}, TalentGroup::Normal};
inline constexpr Param kNormalP9 = {{1.2784, 1.3824, 1.4865, 1.6351, 1.7392, 1.8581, 2.0216, 2.1851, 2.3486, 2.527, 2.7054, 2.8838, 3.0622, 3.2405, 3.4189}, TalentGroup::Normal};
inline constexpr Param kNormalP10 = {{1.5968, 1.7267, 1.8567, 2.0424, 2.1723, 2.3209, 2.5251, 2.7293, 2.9336, 3.1564, 3.3792, 3.602, 3.8248, 4.0476, 4.2704}, TalentGroup::Normal};
inline constexpr Param kSkillP1 = {{0.7571, 0.8139, 0.8707, 0.9464, 1.0032, 1.06, 1.1357, 1.2114, 1.2871, 1.3628, 1.4385, 1.5142, 1.6089, 1.7035, 1.7982}, TalentGroup::Skill};
// A share of HP, the first half of the heal. At the tenth column a character with 50000 HP gets
// 0.054 * 50000 = 2700 from it, and kSkillP3 adds 635.608 for 3335.608 before any bonus.
inline constexpr Param kSkillP2 = {{0.03, 0.0323, 0.0345, 0.0375, 0.0398, 0.042, 0.045, 0.048, 0.051, 0.054, 0.057, 0.06, 0.0638, 0.0675, 0.0713}, TalentGroup::Skill};
// Plain points of healing, not a ratio, which is why the row wraps it in flat() and not in hp() or
// atk().
inline constexpr Param kSkillP3 = {{288.8908, 317.7839, 349.0848, 382.7934, 418.9098, 457.4339, 498.3658, 541.7054, 587.4528, 635.608, 686.1709, 739.1415, 794.52, 852.3062, 912.5001}, TalentGroup::Skill};
inline constexpr Param kSkillP4 = {{0.2524, 0.2713, 0.2903, 0.3155, 0.3344, 0.3534, 0.3786, 0.4038, 0.4291, 0.4543, 0.4796, 0.5048, 0.5364, 0.5679, 0.5995}, TalentGroup::Skill};
inline constexpr Param kBurstP1 = {{0.036, 0.0388, 0.0415, 0.0451, 0.0478, 0.0505, 0.0541, 0.0577, 0.0613, 0.0649, 0.0685, 0.0721, 0.0766, 0.0811, 0.0856}, TalentGroup::Burst};
// Close to seven times kBurstP1 in each column, as kBurstP3 is close to twelve times: 0.0649 * 7 =
// 0.4543 against 0.4542 in the tenth. The small gaps come from rounding to 4 decimals.
inline constexpr Param kBurstP2 = {{0.2523, 0.2713, 0.2902, 0.3154, 0.3343, 0.3533, 0.3785, 0.4037, 0.429, 0.4542, 0.4794, 0.5047, 0.5362, 0.5678, 0.5993}, TalentGroup::Burst};
inline constexpr Param kBurstP3 = {{0.4326, 0.465, 0.4975, 0.5407, 0.5732, 0.6056, 0.6489, 0.6921, 0.7354, 0.7786, 0.8219, 0.8652, 0.9192, 0.9733, 1.0274}, TalentGroup::Burst};

// Positions in kRows. damage_entry tests for EHeal1 and E2 by name, so renumbering these without
// moving their rows would put the mastery ratios on other entries.
enum Entry : int {
  Normal1 = 0,
  Normal2 = 1,
  Normal3 = 2,
  Normal4 = 3,
  Charged11 = 4,
  Charged12 = 5,
  // The sum of Charged11 and Charged12 in a single entry, 0.5563 + 0.6677 = 1.224 at the first
  // level. Adding all three entries together would count the attack twice.
  Charged1 = 6,
  Plunging1 = 7,
  Plunging2 = 8,
  Plunging3 = 9,
  E1 = 10,
  EHeal1 = 11,
  E2 = 12,
  Q1 = 13,
  Q2 = 14,
  Q3 = 15,
};

// A row may hold several terms, which add up in one hit. The heal row alone names HitKind::Heal
// and uses NoneType, since it is no skill damage; the other rows leave the kind at its default.
inline constexpr EntryRow kRows[] = {
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP1)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP2)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP3)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP4)}},
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP5)}},
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP6)}},
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP5), atk(kNormalP6)}},
    {Element::Physical, SkillType::PlungingAttackInAction, {atk(kNormalP8)}},
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP9)}},
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP10)}},
    {Element::Electro, SkillType::ElementalSkill, {atk(kSkillP1)}},
    {Element::Electro, SkillType::NoneType, {hp(kSkillP2), flat(kSkillP3)}, HitKind::Heal},
    {Element::Electro, SkillType::ElementalSkill, {atk(kSkillP4)}},
    {Element::Electro, SkillType::ElementalBurst, {hp(kBurstP1)}},
    {Element::Electro, SkillType::ElementalBurst, {hp(kBurstP2)}},
    {Element::Electro, SkillType::ElementalBurst, {hp(kBurstP3)}},
};
// Q3 = 15 is the last index, hence 16 rows. A new entry needs an enumerator, a row at the same
// position and a new count here.
static_assert(std::size(kRows) == 16);

}  // namespace zelo::kuki_shinobu
