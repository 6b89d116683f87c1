// Chongyun: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows, in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/electro_cryo/data/gen_entries.py; edit the behaviour in
// chongyun.cpp, not here.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::chongyun {

using namespace zelo::rows;

// The four normal attacks match their row order: P1 is index 0 and P4 is index 3.
inline constexpr Param kNormalP1 = {{0.7, 0.757, 0.814, 0.8954, 0.9524, 1.0175, 1.107, 1.1966, 1.2861, 1.3838, 1.4815, 1.5792, 1.6768, 1.7745, 1.8722}, TalentGroup::Normal};
inline constexpr Param kNormalP2 = {{0.6312, 0.6826, 0.734, 0.8074, 0.8588, 0.9175, 0.9982, 1.079, 1.1597, 1.2478, 1.3359, 1.424, 1.512, 1.6001, 1.6882}, TalentGroup::Normal};
inline constexpr Param kNormalP3 = {{0.8032, 0.8686, 0.934, 1.0274, 1.0928, 1.1675, 1.2702, 1.373, 1.4757, 1.5878, 1.6999, 1.812, 1.924, 2.0361, 2.1482}, TalentGroup::Normal};
inline constexpr Param kNormalP4 = {{1.0122, 1.0946, 1.177, 1.2947, 1.3771, 1.4713, 1.6007, 1.7302, 1.8597, 2.0009, 2.1421, 2.2834, 2.4246, 2.5659, 2.7071}, TalentGroup::Normal};
// P5 and P6 are two separate charged entries; the second is the heavier, 1.0178 against 0.5629 in
// the first column.
inline constexpr Param kNormalP5 = {{0.5629, 0.6087, 0.6545, 0.7199, 0.7657, 0.8181, 0.8901, 0.9621, 1.0341, 1.1126, 1.1912, 1.2697, 1.3482, 1.4268, 1.5053}, TalentGroup::Normal};
inline constexpr Param kNormalP6 = {{1.0178, 1.1007, 1.1835, 1.3019, 1.3847, 1.4794, 1.6096, 1.7397, 1.8699, 2.012, 2.154, 2.296, 2.438, 2.58, 2.7221}, TalentGroup::Normal};
// The numbering jumps from P6 to P9, so the plunge parameters sit three above their row index.
// These ratios are his own: the first column starts at 0.7459, where Aloy's plunge starts at
// 0.5683.
inline constexpr Param kNormalP9 = {{0.7459, 0.8066, 0.8673, 0.954, 1.0147, 1.0841, 1.1795, 1.2749, 1.3703, 1.4744, 1.5785, 1.6826, 1.7866, 1.8907, 1.9948}, TalentGroup::Normal};
inline constexpr Param kNormalP10 = {{1.4914, 1.6128, 1.7342, 1.9077, 2.0291, 2.1678, 2.3586, 2.5493, 2.7401, 2.9482, 3.1563, 3.3644, 3.5725, 3.7806, 3.9887}, TalentGroup::Normal};
inline constexpr Param kNormalP11 = {{1.8629, 2.0145, 2.1662, 2.3828, 2.5344, 2.7077, 2.946, 3.1842, 3.4225, 3.6825, 3.9424, 4.2023, 4.4623, 4.7222, 4.9821}, TalentGroup::Normal};
// Skill and burst have one parameter and one Cryo row each.
inline constexpr Param kSkillP1 = {{1.7204, 1.8494, 1.9785, 2.1505, 2.2795, 2.4086, 2.5806, 2.7526, 2.9247, 3.0967, 3.2688, 3.4408, 3.6559, 3.8709, 4.086}, TalentGroup::Skill};
inline constexpr Param kBurstP1 = {{1.424, 1.5308, 1.6376, 1.78, 1.8868, 1.9936, 2.136, 2.2784, 2.4208, 2.5632, 2.7056, 2.848, 3.026, 3.204, 3.382}, TalentGroup::Burst};

// Names for the row positions. chongyun.cpp passes the whole table to plain_entry, so the index
// alone selects the row and a wrong value here would not show up there.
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
  Q1 = 10,
};

// Physical is the element before infusion. The table holds his plain hits, so an infused normal
// attack is not a row of its own; writing Cryo into these rows would make it permanent.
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
    {Element::Cryo, SkillType::ElementalSkill, {atk(kSkillP1)}},
    {Element::Cryo, SkillType::ElementalBurst, {atk(kBurstP1)}},
};
// Eleven rows, one more than Q1 = 10, the last enum value. Update the enum and this number
// together when a row is added.
static_assert(std::size(kRows) == 11);

}  // namespace zelo::chongyun
