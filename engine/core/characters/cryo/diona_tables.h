// Diona: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows, in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/electro_cryo/data/gen_entries.py; edit the behaviour in
// diona.cpp, not here.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::diona {

using namespace zelo::rows;

// Five normal attacks, P1 to P5, at indices 0 to 4. The charged pair starts at P7, so from there
// the suffix is two above the index.
inline constexpr Param kNormalP1 = {{0.3612, 0.3906, 0.42, 0.462, 0.4914, 0.525, 0.5712, 0.6174, 0.6636, 0.714, 0.7718, 0.8397, 0.9076, 0.9755, 1.0496}, TalentGroup::Normal};
inline constexpr Param kNormalP2 = {{0.3354, 0.3627, 0.39, 0.429, 0.4563, 0.4875, 0.5304, 0.5733, 0.6162, 0.663, 0.7166, 0.7797, 0.8428, 0.9058, 0.9746}, TalentGroup::Normal};
inline constexpr Param kNormalP3 = {{0.4558, 0.4929, 0.53, 0.583, 0.6201, 0.6625, 0.7208, 0.7791, 0.8374, 0.901, 0.9739, 1.0596, 1.1453, 1.231, 1.3245}, TalentGroup::Normal};
inline constexpr Param kNormalP4 = {{0.43, 0.465, 0.5, 0.55, 0.585, 0.625, 0.68, 0.735, 0.79, 0.85, 0.9188, 0.9996, 1.0805, 1.1613, 1.2495}, TalentGroup::Normal};
inline constexpr Param kNormalP5 = {{0.5375, 0.5813, 0.625, 0.6875, 0.7313, 0.7813, 0.85, 0.9188, 0.9875, 1.0625, 1.1484, 1.2495, 1.3506, 1.4516, 1.5619}, TalentGroup::Normal};
// Physical charged shot, at index 5; P8 is the Cryo one at index 6.
inline constexpr Param kNormalP7 = {{0.4386, 0.4743, 0.51, 0.561, 0.5967, 0.6375, 0.6936, 0.7497, 0.8058, 0.867, 0.9371, 1.0196, 1.1021, 1.1845, 1.2745}, TalentGroup::Normal};
inline constexpr Param kNormalP8 = {{1.24, 1.333, 1.426, 1.55, 1.643, 1.736, 1.86, 1.984, 2.108, 2.232, 2.361, 2.5296, 2.6982, 2.8669, 3.0355}, TalentGroup::Normal};
inline constexpr Param kNormalP9 = {{0.5683, 0.6145, 0.6608, 0.7269, 0.7731, 0.826, 0.8987, 0.9714, 1.0441, 1.1234, 1.2027, 1.282, 1.3612, 1.4405, 1.5198}, TalentGroup::Normal};
inline constexpr Param kNormalP10 = {{1.1363, 1.2288, 1.3213, 1.4535, 1.5459, 1.6517, 1.797, 1.9423, 2.0877, 2.2462, 2.4048, 2.5634, 2.7219, 2.8805, 3.039}, TalentGroup::Normal};
inline constexpr Param kNormalP11 = {{1.4193, 1.5349, 1.6504, 1.8154, 1.931, 2.063, 2.2445, 2.4261, 2.6076, 2.8057, 3.0037, 3.2018, 3.3998, 3.5979, 3.7959}, TalentGroup::Normal};
// Ratio of one Icy Paws entry. The second constellation's 0.15 is added as a damage bonus in
// damage_entry, so it must not be worked into these values.
inline constexpr Param kSkillP1 = {{0.4192, 0.4506, 0.4821, 0.524, 0.5554, 0.5869, 0.6288, 0.6707, 0.7126, 0.7546, 0.7965, 0.8384, 0.8908, 0.9432, 0.9956}, TalentGroup::Skill};
// P1 and P2 are the burst's two damage entries, Q1 and Q2; P3 and P4 together make its heal.
inline constexpr Param kBurstP1 = {{0.8, 0.86, 0.92, 1, 1.06, 1.12, 1.2, 1.28, 1.36, 1.44, 1.52, 1.6, 1.7, 1.8, 1.9}, TalentGroup::Burst};
inline constexpr Param kBurstP2 = {{0.5264, 0.5659, 0.6054, 0.658, 0.6975, 0.737, 0.7896, 0.8422, 0.8949, 0.9475, 1.0002, 1.0528, 1.1186, 1.1844, 1.2502}, TalentGroup::Burst};
// A share of max HP, not attack, hence the small numbers. With the first column and 20000 HP the
// heal starts at 0.0534 * 20000 + 513.1901 = 1581.1901, before healing bonuses.
inline constexpr Param kBurstP3 = {{0.0534, 0.0574, 0.0614, 0.0667, 0.0707, 0.0747, 0.08, 0.0854, 0.0907, 0.096, 0.1014, 0.1067, 0.1134, 0.1201, 0.1267}, TalentGroup::Burst};
// Flat part of the same heal; it is added once and not multiplied by a stat.
inline constexpr Param kBurstP4 = {{513.1901, 564.5162, 620.1195, 680, 744.1577, 812.5925, 885.3046, 962.2938, 1043.5602, 1129.1038, 1218.9244, 1313.0223, 1411.3975, 1514.0498, 1620.9792}, TalentGroup::Burst};

// Row positions spelled out by hand. E1 is the one name diona.cpp tests, so its value has to
// follow the Icy Paws row whenever rows move.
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
  // If this drifted from its row, the constellation bonus would go to another entry without a
  // compile error.
  E1 = 10,
  Q1 = 11,
  Q2 = 12,
  QHeal = 13,
};

// Normal, first charged and plunging hits are Physical; the second charged shot, skill and burst
// are Cryo. The heal is the one row that scales on HP, and HitKind::Heal with NoneType sets it
// apart from burst damage.
inline constexpr EntryRow kRows[] = {
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP1)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP2)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP3)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP4)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP5)}},
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP7)}},
    {Element::Cryo, SkillType::ChargedAttack, {atk(kNormalP8)}},
    {Element::Physical, SkillType::PlungingAttackInAction, {atk(kNormalP9)}},
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP10)}},
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP11)}},
    {Element::Cryo, SkillType::ElementalSkill, {atk(kSkillP1)}},
    {Element::Cryo, SkillType::ElementalBurst, {atk(kBurstP1)}},
    {Element::Cryo, SkillType::ElementalBurst, {atk(kBurstP2)}},
    {Element::Cryo, SkillType::NoneType, {hp(kBurstP3), flat(kBurstP4)}, HitKind::Heal},
};
// Fourteen rows, matching QHeal = 13 as the last index. A forgotten row or enum value stops the
// build here, a changed order does not.
static_assert(std::size(kRows) == 14);

}  // namespace zelo::diona
