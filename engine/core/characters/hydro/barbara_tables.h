// Barbara: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/pyro_hydro/gen_tables.py; the behaviour lives in barbara.cpp.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::barbara {

using namespace ::zelo::rows;

// Each row of kRows joins one or two of these tables into an entry, and barbara.cpp registers the
// array as it stands, with no adjusting code. Id, kRows and the count check describe the same list
// and have to change together. The tables are inline constexpr so that several source files can
// include them and share one definition. As they are generated, a hand edit lasts only until the
// next generation.
inline constexpr Param kNormalP1 = {{0.3784, 0.4068, 0.4352, 0.473, 0.5014, 0.5298, 0.5676, 0.6054, 0.6433, 0.6811, 0.7205, 0.7719, 0.8234, 0.8749, 0.9263}, TalentGroup::Normal};
inline constexpr Param kNormalP2 = {{0.3552, 0.3818, 0.4085, 0.444, 0.4706, 0.4973, 0.5328, 0.5683, 0.6038, 0.6394, 0.6763, 0.7246, 0.7729, 0.8212, 0.8695}, TalentGroup::Normal};
inline constexpr Param kNormalP3 = {{0.4104, 0.4412, 0.472, 0.513, 0.5438, 0.5746, 0.6156, 0.6566, 0.6977, 0.7387, 0.7814, 0.8372, 0.893, 0.9488, 1.0047}, TalentGroup::Normal};
inline constexpr Param kNormalP4 = {{0.552, 0.5934, 0.6348, 0.69, 0.7314, 0.7728, 0.828, 0.8832, 0.9384, 0.9936, 1.051, 1.1261, 1.2012, 1.2762, 1.3513}, TalentGroup::Normal};
inline constexpr Param kNormalP5 = {{1.6624, 1.7871, 1.9118, 2.078, 2.2027, 2.3274, 2.4936, 2.6598, 2.8261, 2.9923, 3.1652, 3.3913, 3.6174, 3.8435, 4.0696}, TalentGroup::Normal};
inline constexpr Param kNormalP7 = {{0.5683, 0.6145, 0.6608, 0.7269, 0.7731, 0.826, 0.8987, 0.9714, 1.0441, 1.1234, 1.2027, 1.282, 1.3612, 1.4405, 1.5198}, TalentGroup::Normal};
inline constexpr Param kNormalP8 = {{1.1363, 1.2288, 1.3213, 1.4535, 1.5459, 1.6517, 1.797, 1.9423, 2.0877, 2.2462, 2.4048, 2.5634, 2.7219, 2.8805, 3.039}, TalentGroup::Normal};
inline constexpr Param kNormalP9 = {{1.4193, 1.5349, 1.6504, 1.8154, 1.931, 2.063, 2.2445, 2.4261, 2.6076, 2.8057, 3.0037, 3.2018, 3.3998, 3.5979, 3.7959}, TalentGroup::Normal};
// Heals come in pairs, a share of max HP and a flat amount. With 20000 max HP the first column
// gives 0.04 * 20000 + 385.1877 = 1185.1877, before any bonus.
inline constexpr Param kSkillP1 = {{0.04, 0.043, 0.046, 0.05, 0.053, 0.056, 0.06, 0.064, 0.068, 0.072, 0.076, 0.08, 0.085, 0.09, 0.095}, TalentGroup::Skill};
// These are points of healing, not ratios, so the table belongs in flat(); inside hp() or atk() it
// would multiply a stat by hundreds.
inline constexpr Param kSkillP2 = {{385.1877, 423.7119, 465.4464, 510.3912, 558.5463, 609.9118, 664.4877, 722.2739, 783.2704, 847.4773, 914.8945, 985.5221, 1059.36, 1136.4082, 1216.6669}, TalentGroup::Skill};
// This pair is 0.1875 times the pair above, apart from rounding: 0.0075 * 20000 + 72.2227 =
// 222.2227 for the same 20000 max HP. Four decimals leave an error of at most 0.00005, or 2 points
// at 40000 max HP.
inline constexpr Param kSkillP3 = {{0.0075, 0.0081, 0.0086, 0.0094, 0.0099, 0.0105, 0.0113, 0.012, 0.0128, 0.0135, 0.0143, 0.015, 0.0159, 0.0169, 0.0178}, TalentGroup::Skill};
inline constexpr Param kSkillP4 = {{72.2227, 79.446, 87.2712, 95.6983, 104.7274, 114.3585, 124.5914, 135.4264, 146.8632, 158.902, 171.5427, 184.7854, 198.63, 213.0766, 228.125}, TalentGroup::Skill};
inline constexpr Param kSkillP5 = {{0.584, 0.6278, 0.6716, 0.73, 0.7738, 0.8176, 0.876, 0.9344, 0.9928, 1.0512, 1.1096, 1.168, 1.241, 1.314, 1.387}, TalentGroup::Skill};
inline constexpr Param kBurstP1 = {{0.176, 0.1892, 0.2024, 0.22, 0.2332, 0.2464, 0.264, 0.2816, 0.2992, 0.3168, 0.3344, 0.352, 0.374, 0.396, 0.418}, TalentGroup::Burst};
inline constexpr Param kBurstP2 = {{1694.2819, 1863.7336, 2047.3063, 2245, 2456.8147, 2682.7502, 2922.807, 3176.9846, 3445.2832, 3727.7026, 4024.2432, 4334.905, 4659.687, 4998.591, 5351.615}, TalentGroup::Burst};

// Entry positions, named by their identifiers.
enum class Id : int {
    // Values count up from 0 and must match the row positions in kRows.
    Normal1,
    Normal2,
    Normal3,
    Normal4,
    Charged,
    Plunging1,
    Plunging2,
    Plunging3,
    // The heals surround the damage entry here, and EHeal1 uses the third and fourth skill tables,
    // so the numbers in the table names do not give the entry order.
    EHeal1,
    EDmg,
    EHeal2,
    QHeal,
};

// Heal rows state HitKind::Heal and carry NoneType, so they match no check for a particular attack
// type; the other rows rely on the default kind.
inline constexpr EntryRow kRows[] = {
    {Element::Hydro, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {Element::Hydro, SkillType::NormalAttack, {atk(kNormalP2)}},  // Normal2
    {Element::Hydro, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal3
    {Element::Hydro, SkillType::NormalAttack, {atk(kNormalP4)}},  // Normal4
    {Element::Hydro, SkillType::ChargedAttack, {atk(kNormalP5)}},  // Charged
    {Element::Hydro, SkillType::PlungingAttackInAction, {atk(kNormalP7)}},  // Plunging1
    {Element::Hydro, SkillType::PlungingAttackOnGround, {atk(kNormalP8)}},  // Plunging2
    {Element::Hydro, SkillType::PlungingAttackOnGround, {atk(kNormalP9)}},  // Plunging3
    {Element::Hydro, SkillType::NoneType, {hp(kSkillP3), flat(kSkillP4)}, HitKind::Heal},  // EHeal1
    {Element::Hydro, SkillType::ElementalSkill, {atk(kSkillP5)}},  // EDmg
    {Element::Hydro, SkillType::NoneType, {hp(kSkillP1), flat(kSkillP2)}, HitKind::Heal},  // EHeal2
    {Element::Hydro, SkillType::NoneType, {hp(kBurstP1), flat(kBurstP2)}, HitKind::Heal},  // QHeal
};

// Catches a row added or dropped without updating the count, but not two rows swapped.
static_assert(std::size(kRows) == 12);

}  // namespace zelo::barbara
