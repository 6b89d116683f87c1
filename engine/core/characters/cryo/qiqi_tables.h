// Qiqi: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows, in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/electro_cryo/data/gen_entries.py; edit the behaviour in
// qiqi.cpp, not here.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::qiqi {

using namespace zelo::rows;

// Supplies Qiqi's attack multipliers and healing amounts, and lays them out as the rows that
// qiqi.cpp registers unchanged. Each array covers 15 talent levels and is tagged with the talent
// whose level selects the value. Damage and healing both scale with ATK here, and each healing row
// adds a flat amount from a second array. Several arrays serve two entries, so an edit to one can
// change more than one result; Entry names the row positions in kRows.
inline constexpr Param kNormalP1 = {{0.3775, 0.4083, 0.439, 0.4829, 0.5136, 0.5488, 0.597, 0.6453, 0.6936, 0.7463, 0.799, 0.8517, 0.9043, 0.957, 1.0097}, TalentGroup::Normal};
inline constexpr Param kNormalP2 = {{0.3887, 0.4204, 0.452, 0.4972, 0.5288, 0.565, 0.6147, 0.6644, 0.7142, 0.7684, 0.8226, 0.8769, 0.9311, 0.9854, 1.0396}, TalentGroup::Normal};
// Read by both Normal31 and Normal32, so one edit changes the two hits together. kNormalP4 does
// the same for Normal41 and Normal42.
inline constexpr Param kNormalP3 = {{0.2417, 0.2613, 0.281, 0.3091, 0.3288, 0.3513, 0.3822, 0.4131, 0.444, 0.4777, 0.5114, 0.5451, 0.5789, 0.6126, 0.6463}, TalentGroup::Normal};
inline constexpr Param kNormalP4 = {{0.2468, 0.2669, 0.287, 0.3157, 0.3358, 0.3588, 0.3903, 0.4219, 0.4535, 0.4879, 0.5223, 0.5568, 0.5912, 0.6257, 0.6601}, TalentGroup::Normal};
inline constexpr Param kNormalP5 = {{0.6304, 0.6817, 0.733, 0.8063, 0.8576, 0.9163, 0.9969, 1.0775, 1.1581, 1.2461, 1.3341, 1.422, 1.51, 1.5979, 1.6859}, TalentGroup::Normal};
// Shared by Charged11 and Charged12. Each entry reports one hit, so at index 9 the pair comes to 2
// * 1.2716 = 2.5432 of ATK when a caller adds them.
inline constexpr Param kNormalP6 = {{0.6433, 0.6956, 0.748, 0.8228, 0.8752, 0.935, 1.0173, 1.0996, 1.1818, 1.2716, 1.3614, 1.4511, 1.5409, 1.6306, 1.7204}, TalentGroup::Normal};
inline constexpr Param kNormalP8 = {{0.6393, 0.6914, 0.7434, 0.8177, 0.8698, 0.9293, 1.011, 1.0928, 1.1746, 1.2638, 1.353, 1.4422, 1.5314, 1.6206, 1.7098}, TalentGroup::Normal};
inline constexpr Param kNormalP9 = {{1.2784, 1.3824, 1.4865, 1.6351, 1.7392, 1.8581, 2.0216, 2.1851, 2.3486, 2.527, 2.7054, 2.8838, 3.0622, 3.2405, 3.4189}, TalentGroup::Normal};
inline constexpr Param kNormalP10 = {{1.5968, 1.7267, 1.8567, 2.0424, 2.1723, 2.3209, 2.5251, 2.7293, 2.9336, 3.1564, 3.3792, 3.602, 3.8248, 4.0476, 4.2704}, TalentGroup::Normal};
inline constexpr Param kSkillP1 = {{0.1056, 0.1135, 0.1214, 0.132, 0.1399, 0.1478, 0.1584, 0.169, 0.1795, 0.1901, 0.2006, 0.2112, 0.2244, 0.2376, 0.2508}, TalentGroup::Skill};
inline constexpr Param kSkillP2 = {{67.4079, 74.1496, 81.4531, 89.3185, 97.7456, 106.7346, 116.2854, 126.3979, 137.0723, 148.3085, 160.1065, 172.4664, 185.388, 198.8714, 212.9167}, TalentGroup::Skill};
inline constexpr Param kSkillP3 = {{0.696, 0.7482, 0.8004, 0.87, 0.9222, 0.9744, 1.044, 1.1136, 1.1832, 1.2528, 1.3224, 1.392, 1.479, 1.566, 1.653}, TalentGroup::Skill};
inline constexpr Param kSkillP4 = {{450.5507, 495.612, 544.4285, 597, 653.3267, 713.4085, 777.2453, 844.8373, 916.1845, 991.2866, 1070.1439, 1152.7563, 1239.1239, 1329.2466, 1423.1244}, TalentGroup::Skill};
inline constexpr Param kSkillP5 = {{0.36, 0.387, 0.414, 0.45, 0.477, 0.504, 0.54, 0.576, 0.612, 0.648, 0.684, 0.72, 0.765, 0.81, 0.855}, TalentGroup::Skill};
// Feeds E1, although it is the last of the skill arrays; kSkillP5 feeds E2. The order of the
// arrays says nothing about the order of the entries.
inline constexpr Param kSkillP8 = {{0.96, 1.032, 1.104, 1.2, 1.272, 1.344, 1.44, 1.536, 1.632, 1.728, 1.824, 1.92, 2.04, 2.16, 2.28}, TalentGroup::Skill};
// Healing share for QHeal1, not burst damage. Its flat partner is kBurstP2, and the damage of Q1
// comes from kBurstP3.
inline constexpr Param kBurstP1 = {{0.9, 0.9675, 1.035, 1.125, 1.1925, 1.26, 1.35, 1.44, 1.53, 1.62, 1.71, 1.8, 1.9125, 2.025, 2.1375}, TalentGroup::Burst};
inline constexpr Param kBurstP2 = {{577.3388, 635.0807, 697.6345, 765, 837.1774, 914.1666, 995.9677, 1082.5804, 1174.0051, 1270.2417, 1371.29, 1477.1501, 1587.8221, 1703.3059, 1823.6016}, TalentGroup::Burst};
inline constexpr Param kBurstP3 = {{2.848, 3.0616, 3.2752, 3.56, 3.7736, 3.9872, 4.272, 4.5568, 4.8416, 5.1264, 5.4112, 5.696, 6.052, 6.408, 6.764}, TalentGroup::Burst};

// Two-digit endings such as Normal31 and Normal32 mark hits with their own rows, so each gets its
// own result. The healing entries stand between E1 and E2, so skill entries cannot be treated as
// one unbroken run of damage hits.
enum Entry : int {
  Normal1 = 0,
  Normal2 = 1,
  Normal31 = 2,
  Normal32 = 3,
  Normal41 = 4,
  Normal42 = 5,
  Normal5 = 6,
  Charged11 = 7,
  Charged12 = 8,
  Plunging1 = 9,
  Plunging2 = 10,
  Plunging3 = 11,
  E1 = 12,
  EHeal1 = 13,
  EHeal2 = 14,
  E2 = 15,
  Q1 = 16,
  QHeal1 = 17,
};

// Each healing row needs three things to agree: an ATK share, the flat array of the same heal, and
// HitKind::Heal. Without the last one the row would take the default kind, as the damage rows do.
// Mixing pairs, such as kSkillP1 with kSkillP4, would still compile because both arrays have the
// same type.
inline constexpr EntryRow kRows[] = {
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP1)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP2)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP3)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP3)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP4)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP4)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP5)}},
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP6)}},
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP6)}},
    {Element::Physical, SkillType::PlungingAttackInAction, {atk(kNormalP8)}},
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP9)}},
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP10)}},
    {Element::Cryo, SkillType::ElementalSkill, {atk(kSkillP8)}},
    {Element::Cryo, SkillType::NoneType, {atk(kSkillP1), flat(kSkillP2)}, HitKind::Heal},
    {Element::Cryo, SkillType::NoneType, {atk(kSkillP3), flat(kSkillP4)}, HitKind::Heal},
    {Element::Cryo, SkillType::ElementalSkill, {atk(kSkillP5)}},
    {Element::Cryo, SkillType::ElementalBurst, {atk(kBurstP3)}},
    {Element::Cryo, SkillType::NoneType, {atk(kBurstP1), flat(kBurstP2)}, HitKind::Heal},
};
// Equals QHeal1 + 1. Repeated rows, such as the two that read kNormalP3, count separately, because
// each fills its own Entry position.
static_assert(std::size(kRows) == 18);

}  // namespace zelo::qiqi
