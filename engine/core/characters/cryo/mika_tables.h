// Mika: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows, in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/electro_cryo/data/gen_entries.py; edit the behaviour in
// mika.cpp, not here.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::mika {

using namespace zelo::rows;

inline constexpr Param kNormalP1 = {{0.4326, 0.4678, 0.5031, 0.5534, 0.5886, 0.6288, 0.6842, 0.7395, 0.7948, 0.8552, 0.9156, 0.9759, 1.0363, 1.0967, 1.157}, TalentGroup::Normal};
inline constexpr Param kNormalP2 = {{0.415, 0.4488, 0.4826, 0.5308, 0.5646, 0.6032, 0.6563, 0.7094, 0.7625, 0.8204, 0.8783, 0.9362, 0.9941, 1.052, 1.1099}, TalentGroup::Normal};
inline constexpr Param kNormalP3 = {{0.545, 0.5894, 0.6338, 0.6971, 0.7415, 0.7922, 0.8619, 0.9316, 1.0013, 1.0774, 1.1534, 1.2295, 1.3055, 1.3816, 1.4576}, TalentGroup::Normal};
// Holds the same values as kNormalP5. The two are separate terms of one entry, Normal4, so
// changing one array alone changes only half of that entry's total.
inline constexpr Param kNormalP4 = {{0.2761, 0.2986, 0.3211, 0.3532, 0.3757, 0.4014, 0.4367, 0.472, 0.5073, 0.5459, 0.5844, 0.6229, 0.6615, 0.7, 0.7385}, TalentGroup::Normal};
inline constexpr Param kNormalP5 = {{0.2761, 0.2986, 0.3211, 0.3532, 0.3757, 0.4014, 0.4367, 0.472, 0.5073, 0.5459, 0.5844, 0.6229, 0.6615, 0.7, 0.7385}, TalentGroup::Normal};
inline constexpr Param kNormalP6 = {{0.7087, 0.7664, 0.8241, 0.9065, 0.9642, 1.0302, 1.1208, 1.2115, 1.3021, 1.401, 1.4999, 1.5988, 1.6977, 1.7966, 1.8955}, TalentGroup::Normal};
inline constexpr Param kNormalP7 = {{1.1275, 1.2192, 1.311, 1.4421, 1.5339, 1.6388, 1.783, 1.9272, 2.0714, 2.2287, 2.386, 2.5433, 2.7007, 2.858, 3.0153}, TalentGroup::Normal};
// From here the P number runs ahead of the row position: kNormalP9 feeds Plunging1, which is row
// 6.
inline constexpr Param kNormalP9 = {{0.6393, 0.6914, 0.7434, 0.8177, 0.8698, 0.9293, 1.011, 1.0928, 1.1746, 1.2638, 1.353, 1.4422, 1.5314, 1.6206, 1.7098}, TalentGroup::Normal};
inline constexpr Param kNormalP10 = {{1.2784, 1.3824, 1.4865, 1.6351, 1.7392, 1.8581, 2.0216, 2.1851, 2.3486, 2.527, 2.7054, 2.8838, 3.0622, 3.2405, 3.4189}, TalentGroup::Normal};
inline constexpr Param kNormalP11 = {{1.5968, 1.7267, 1.8567, 2.0424, 2.1723, 2.3209, 2.5251, 2.7293, 2.9336, 3.1564, 3.3792, 3.602, 3.8248, 4.0476, 4.2704}, TalentGroup::Normal};
inline constexpr Param kSkillP1 = {{0.672, 0.7224, 0.7728, 0.84, 0.8904, 0.9408, 1.008, 1.0752, 1.1424, 1.2096, 1.2768, 1.344, 1.428, 1.512, 1.596}, TalentGroup::Skill};
inline constexpr Param kSkillP2 = {{0.84, 0.903, 0.966, 1.05, 1.113, 1.176, 1.26, 1.344, 1.428, 1.512, 1.596, 1.68, 1.785, 1.89, 1.995}, TalentGroup::Skill};
inline constexpr Param kSkillP3 = {{0.252, 0.2709, 0.2898, 0.315, 0.3339, 0.3528, 0.378, 0.4032, 0.4284, 0.4536, 0.4788, 0.504, 0.5355, 0.567, 0.5985}, TalentGroup::Skill};
// Flat healing points, not a ratio, so this array may only go through flat(). Read as an HP share,
// its first value would multiply HP by about 1172.
inline constexpr Param kBurstP1 = {{1172.0355, 1289.2554, 1416.2435, 1553, 1699.5248, 1855.8179, 2021.8794, 2197.7092, 2383.3071, 2578.6736, 2783.8083, 2998.7114, 3223.3828, 3457.8225, 3702.0305}, TalentGroup::Burst};
// HP share that belongs with the flat amounts of kBurstP1. At index 9 and 20000 HP, QHeal1 starts
// from 0.219 * 20000 + 2578.6736 = 6958.6736.
inline constexpr Param kBurstP2 = {{0.1217, 0.1308, 0.1399, 0.1521, 0.1612, 0.1704, 0.1825, 0.1947, 0.2069, 0.219, 0.2312, 0.2434, 0.2586, 0.2738, 0.289}, TalentGroup::Burst};
inline constexpr Param kBurstP3 = {{233.9543, 257.353, 282.7015, 310, 339.2484, 370.4466, 403.5947, 438.6928, 475.7407, 514.7385, 555.6862, 598.5837, 643.4312, 690.2286, 738.9758}, TalentGroup::Burst};
inline constexpr Param kBurstP4 = {{0.0243, 0.0261, 0.028, 0.0304, 0.0322, 0.034, 0.0365, 0.0389, 0.0413, 0.0438, 0.0462, 0.0486, 0.0517, 0.0547, 0.0578}, TalentGroup::Burst};

// Positions in kRows, counted from 0. The healing entries come last, so a new damage entry placed
// before them shifts QHeal1 and QHeal2 too.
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
  E1 = 9,
  E2 = 10,
  E3 = 11,
  QHeal1 = 12,
  QHeal2 = 13,
};

inline constexpr EntryRow kRows[] = {
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP1)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP2)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP3)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP4), atk(kNormalP5)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP6)}},
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP7)}},
    {Element::Physical, SkillType::PlungingAttackInAction, {atk(kNormalP9)}},
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP10)}},
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP11)}},
    {Element::Cryo, SkillType::ElementalSkill, {atk(kSkillP1)}},
    {Element::Cryo, SkillType::ElementalSkill, {atk(kSkillP2)}},
    {Element::Cryo, SkillType::ElementalSkill, {atk(kSkillP3)}},
    {Element::Cryo, SkillType::NoneType, {hp(kBurstP2), flat(kBurstP1)}, HitKind::Heal},
    {Element::Cryo, SkillType::NoneType, {hp(kBurstP4), flat(kBurstP3)}, HitKind::Heal},
};
// The array length is deduced from the rows, so this is what ties it to the last Entry value,
// QHeal2 = 13. It checks the count, not the order.
static_assert(std::size(kRows) == 14);

}  // namespace zelo::mika
