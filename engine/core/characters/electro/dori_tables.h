// Dori: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows, in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/electro_cryo/data/gen_entries.py; edit the behaviour in
// dori.cpp, not here.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::dori {

using namespace zelo::rows;

// Supplies the figures for twelve damaging hits and one heal, all reached through the same index.
// The shared damage_entry in dori.cpp fetches a row, applies it at the current talent levels and,
// at six constellations with the c6 option on, infuses the resulting hit with Electro. The rows
// therefore state the element before infusion. The heal travels the same path and is told apart by
// its HitKind, not by a separate table.
inline constexpr Param kNormalP1 = {{0.9021, 0.9756, 1.049, 1.1539, 1.2273, 1.3113, 1.4266, 1.542, 1.6574, 1.7833, 1.9092, 2.0351, 2.1609, 2.2868, 2.4127}, TalentGroup::Normal};
// P2 and P3 belong to one attack step but have a row each, Normal21 and Normal22. A caller wanting
// the whole step adds the two results: 0.4107 + 0.4312 = 0.8419 of ATK in the first column.
inline constexpr Param kNormalP2 = {{0.4107, 0.4442, 0.4776, 0.5254, 0.5588, 0.597, 0.6495, 0.7021, 0.7546, 0.8119, 0.8692, 0.9265, 0.9839, 1.0412, 1.0985}, TalentGroup::Normal};
inline constexpr Param kNormalP3 = {{0.4312, 0.4663, 0.5014, 0.5515, 0.5866, 0.6268, 0.6819, 0.7371, 0.7922, 0.8524, 0.9125, 0.9727, 1.0329, 1.0931, 1.1532}, TalentGroup::Normal};
inline constexpr Param kNormalP4 = {{1.284, 1.3885, 1.493, 1.6423, 1.7468, 1.8663, 2.0305, 2.1947, 2.3589, 2.5381, 2.7173, 2.8964, 3.0756, 3.2547, 3.4339}, TalentGroup::Normal};
inline constexpr Param kNormalP5 = {{0.6255, 0.6764, 0.7273, 0.8, 0.8509, 0.9091, 0.9891, 1.0691, 1.1491, 1.2364, 1.3364, 1.454, 1.5716, 1.6892, 1.8175}, TalentGroup::Normal};
inline constexpr Param kNormalP6 = {{1.1309, 1.223, 1.315, 1.4465, 1.5386, 1.6438, 1.7884, 1.9331, 2.0777, 2.2355, 2.4163, 2.6289, 2.8416, 3.0542, 3.2862}, TalentGroup::Normal};
// Starts the plunging tables; suffixes 7 and 8 are skipped, so this one feeds row 6.
inline constexpr Param kNormalP9 = {{0.7459, 0.8066, 0.8673, 0.954, 1.0147, 1.0841, 1.1795, 1.2749, 1.3703, 1.4744, 1.5785, 1.6826, 1.7866, 1.8907, 1.9948}, TalentGroup::Normal};
inline constexpr Param kNormalP10 = {{1.4914, 1.6128, 1.7342, 1.9077, 2.0291, 2.1678, 2.3586, 2.5493, 2.7401, 2.9482, 3.1563, 3.3644, 3.5725, 3.7806, 3.9887}, TalentGroup::Normal};
inline constexpr Param kNormalP11 = {{1.8629, 2.0145, 2.1662, 2.3828, 2.5344, 2.7077, 2.946, 3.1842, 3.4225, 3.6825, 3.9424, 4.2023, 4.4623, 4.7222, 4.9821}, TalentGroup::Normal};
inline constexpr Param kSkillP1 = {{1.4728, 1.5833, 1.6937, 1.841, 1.9515, 2.0619, 2.2092, 2.3565, 2.5038, 2.651, 2.7983, 2.9456, 3.1297, 3.3138, 3.4979}, TalentGroup::Skill};
inline constexpr Param kSkillP2 = {{0.3156, 0.3393, 0.3629, 0.3945, 0.4182, 0.4418, 0.4734, 0.505, 0.5365, 0.5681, 0.5996, 0.6312, 0.6707, 0.7101, 0.7496}, TalentGroup::Skill};
inline constexpr Param kBurstP1 = {{0.1588, 0.1707, 0.1826, 0.1985, 0.2104, 0.2224, 0.2382, 0.2541, 0.27, 0.2859, 0.3018, 0.3176, 0.3375, 0.3574, 0.3772}, TalentGroup::Burst};
// A share of HP, not of ATK, despite looking like the ratios around it; the QHeal1 row wraps it in
// hp().
inline constexpr Param kBurstP2 = {{0.0667, 0.0717, 0.0767, 0.0834, 0.0884, 0.0934, 0.1001, 0.1067, 0.1134, 0.1201, 0.1267, 0.1334, 0.1417, 0.1501, 0.1584}, TalentGroup::Burst};
// Flat healing points added to the HP share, which is why the values are in the hundreds and
// thousands. In the first column, 20000 HP gives 0.0667 x 20000 + 641.9796 = 1975.9796 before any
// healing bonus.
inline constexpr Param kBurstP3 = {{641.9796, 706.1865, 775.7439, 850.6519, 930.9105, 1016.5197, 1107.4795, 1203.7898, 1305.4507, 1412.4622, 1524.8242, 1642.5369, 1765.6, 1894.0138, 2027.7781}, TalentGroup::Burst};

// Because Normal21 and Normal22 take two positions, Normal3 is 3 and not 2; later values follow
// from that.
enum Entry : int {
  Normal1 = 0,
  Normal21 = 1,
  Normal22 = 2,
  Normal3 = 3,
  Charged1 = 4,
  Charged2 = 5,
  Plunging1 = 6,
  Plunging2 = 7,
  Plunging3 = 8,
  E1 = 9,
  E2 = 10,
  Q1 = 11,
  QHeal1 = 12,
};

// The last row names HitKind::Heal and pairs it with SkillType::NoneType, so it does not count as
// burst damage although its numbers are in the Burst group. The other rows leave the kind at its
// default.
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
    {Element::Electro, SkillType::NoneType, {hp(kBurstP2), flat(kBurstP3)}, HitKind::Heal},
};
// 13 is QHeal1 + 1, so the heal row is included in the count.
static_assert(std::size(kRows) == 13);

}  // namespace zelo::dori
