// Clorinde: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows, in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/electro_cryo/data/gen_entries.py; edit the behaviour in
// clorinde.cpp, not here.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::clorinde {

using namespace zelo::rows;

// Holds the numbers behind sixteen selectable hits and the table that says how each one is
// computed. An Entry value is a position in kRows, and the row found there gives the element, the
// hit category and one or more scaling terms built on the Params. A Param carries fifteen values,
// one per talent level, plus the TalentGroup whose level picks the column. Group and hit category
// are set separately, so a hit can grow with one talent and count as another kind of attack. Only
// position links the enum to the rows, so the two must change together.
inline constexpr Param kNormalP1 = {{0.5406, 0.5846, 0.6286, 0.6915, 0.7355, 0.7858, 0.8549, 0.924, 0.9932, 1.0686, 1.1441, 1.2195, 1.2949, 1.3703, 1.4458}, TalentGroup::Normal};
inline constexpr Param kNormalP2 = {{0.5163, 0.5583, 0.6003, 0.6604, 0.7024, 0.7504, 0.8164, 0.8825, 0.9485, 1.0206, 1.0926, 1.1646, 1.2367, 1.3087, 1.3808}, TalentGroup::Normal};
// Normal3 takes this and kNormalP4 as two terms of one row, so the entry covers both strikes:
// 0.3419 + 0.3419 = 0.6838 of ATK in the first column.
inline constexpr Param kNormalP3 = {{0.3419, 0.3697, 0.3975, 0.4373, 0.4651, 0.4969, 0.5406, 0.5843, 0.6281, 0.6758, 0.7235, 0.7712, 0.8189, 0.8666, 0.9143}, TalentGroup::Normal};
inline constexpr Param kNormalP4 = {{0.3419, 0.3697, 0.3975, 0.4373, 0.4651, 0.4969, 0.5406, 0.5843, 0.6281, 0.6758, 0.7235, 0.7712, 0.8189, 0.8666, 0.9143}, TalentGroup::Normal};
// P5, P6 and P7 hold equal values but stay separate terms of the Normal4 row, giving 3 x 0.2313 =
// 0.6939 of ATK in the first column.
inline constexpr Param kNormalP5 = {{0.2313, 0.2502, 0.269, 0.2959, 0.3147, 0.3363, 0.3658, 0.3954, 0.425, 0.4573, 0.4896, 0.5219, 0.5541, 0.5864, 0.6187}, TalentGroup::Normal};
inline constexpr Param kNormalP6 = {{0.2313, 0.2502, 0.269, 0.2959, 0.3147, 0.3363, 0.3658, 0.3954, 0.425, 0.4573, 0.4896, 0.5219, 0.5541, 0.5864, 0.6187}, TalentGroup::Normal};
inline constexpr Param kNormalP7 = {{0.2313, 0.2502, 0.269, 0.2959, 0.3147, 0.3363, 0.3658, 0.3954, 0.425, 0.4573, 0.4896, 0.5219, 0.5541, 0.5864, 0.6187}, TalentGroup::Normal};
// Feeds Normal5. The P suffixes skip 8, 9 and 12, so a suffix is no guide to the row position;
// take the pairing from kRows.
inline constexpr Param kNormalP10 = {{0.9001, 0.9734, 1.0466, 1.1513, 1.2246, 1.3083, 1.4234, 1.5385, 1.6537, 1.7793, 1.9049, 2.0305, 2.1561, 2.2817, 2.4072}, TalentGroup::Normal};
inline constexpr Param kNormalP11 = {{1.2814, 1.3857, 1.49, 1.639, 1.7433, 1.8625, 2.0264, 2.1903, 2.3542, 2.533, 2.7118, 2.8906, 3.0694, 3.2482, 3.427}, TalentGroup::Normal};
inline constexpr Param kNormalP13 = {{0.6393, 0.6914, 0.7434, 0.8177, 0.8698, 0.9293, 1.011, 1.0928, 1.1746, 1.2638, 1.353, 1.4422, 1.5314, 1.6206, 1.7098}, TalentGroup::Normal};
inline constexpr Param kNormalP14 = {{1.2784, 1.3824, 1.4865, 1.6351, 1.7392, 1.8581, 2.0216, 2.1851, 2.3486, 2.527, 2.7054, 2.8838, 3.0622, 3.2405, 3.4189}, TalentGroup::Normal};
inline constexpr Param kNormalP15 = {{1.5968, 1.7267, 1.8567, 2.0424, 2.1723, 2.3209, 2.5251, 2.7293, 2.9336, 3.1564, 3.3792, 3.602, 3.8248, 4.0476, 4.2704}, TalentGroup::Normal};
// The Skill group makes this and the next four tables grow with the skill talent, although their
// rows from E11 to E23 are typed NormalAttack.
inline constexpr Param kSkillP1 = {{0.2676, 0.2894, 0.3112, 0.3423, 0.3641, 0.389, 0.4232, 0.4575, 0.4917, 0.529, 0.5664, 0.6037, 0.6411, 0.6784, 0.7158}, TalentGroup::Skill};
inline constexpr Param kSkillP2 = {{0.3879, 0.4194, 0.451, 0.4961, 0.5277, 0.5638, 0.6134, 0.663, 0.7126, 0.7667, 0.8208, 0.8749, 0.9291, 0.9832, 1.0373}, TalentGroup::Skill};
inline constexpr Param kSkillP4 = {{0.3297, 0.3566, 0.3834, 0.4217, 0.4486, 0.4793, 0.5214, 0.5636, 0.6058, 0.6518, 0.6978, 0.7438, 0.7898, 0.8358, 0.8818}, TalentGroup::Skill};
inline constexpr Param kSkillP5 = {{0.4396, 0.4754, 0.5112, 0.5623, 0.5981, 0.639, 0.6952, 0.7515, 0.8077, 0.869, 0.9304, 0.9917, 1.0531, 1.1144, 1.1758}, TalentGroup::Skill};
inline constexpr Param kSkillP7 = {{0.2511, 0.2716, 0.292, 0.3212, 0.3416, 0.365, 0.3971, 0.4292, 0.4614, 0.4964, 0.5314, 0.5665, 0.6015, 0.6366, 0.6716}, TalentGroup::Skill};
// Grows by a factor of 2.375 from first to last column (0.432 to 1.026), against about 2.67 for
// kSkillP1, so one table cannot be derived by scaling another.
inline constexpr Param kSkillP10 = {{0.432, 0.4644, 0.4968, 0.54, 0.5724, 0.6048, 0.648, 0.6912, 0.7344, 0.7776, 0.8208, 0.864, 0.918, 0.972, 1.026}, TalentGroup::Skill};
inline constexpr Param kBurstP1 = {{1.2688, 1.364, 1.4591, 1.586, 1.6812, 1.7763, 1.9032, 2.0301, 2.157, 2.2838, 2.4107, 2.5376, 2.6962, 2.8548, 3.0134}, TalentGroup::Burst};

enum Entry : int {
  Normal1 = 0,
  Normal2 = 1,
  Normal3 = 2,
  Normal4 = 3,
  Normal5 = 4,
  Charged = 5,
  Plunging1 = 6,
  Plunging2 = 7,
  Plunging3 = 8,
  // E11 to E23 are Electro hits in the NormalAttack category; changing that category in their rows
  // would change which bonuses they are matched with, not their ratios.
  E11 = 9,
  E12 = 10,
  E21 = 11,
  E22 = 12,
  E23 = 13,
  // The one skill entry whose row is typed ElementalSkill; it uses kSkillP10.
  E3 = 14,
  Q1 = 15,
};

// Order is the contract here: the row at position n must describe the Entry with value n.
// Inserting a row in the middle shifts the later ones, so their enum values have to be renumbered
// as well.
inline constexpr EntryRow kRows[] = {
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP1)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP2)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP3), atk(kNormalP4)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP5), atk(kNormalP6), atk(kNormalP7)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP10)}},
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP11)}},
    {Element::Physical, SkillType::PlungingAttackInAction, {atk(kNormalP13)}},
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP14)}},
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP15)}},
    {Element::Electro, SkillType::NormalAttack, {atk(kSkillP1)}},
    {Element::Electro, SkillType::NormalAttack, {atk(kSkillP2)}},
    {Element::Electro, SkillType::NormalAttack, {atk(kSkillP4)}},
    {Element::Electro, SkillType::NormalAttack, {atk(kSkillP5)}},
    {Element::Electro, SkillType::NormalAttack, {atk(kSkillP7)}},
    {Element::Electro, SkillType::ElementalSkill, {atk(kSkillP10)}},
    {Element::Electro, SkillType::ElementalBurst, {atk(kBurstP1)}},
};
// 16 is Q1 + 1. The check stops the build when a row is added or dropped alone, but two swapped
// rows still pass, so compare the order by hand.
static_assert(std::size(kRows) == 16);

}  // namespace zelo::clorinde
