// Chevreuse: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/pyro_hydro/gen_tables.py; the behaviour lives in chevreuse.cpp.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::chevreuse {

using namespace ::zelo::rows;

inline constexpr Param kNormalP1 = {{0.5313, 0.5745, 0.6178, 0.6796, 0.7228, 0.7722, 0.8402, 0.9082, 0.9761, 1.0502, 1.1244, 1.1985, 1.2726, 1.3468, 1.4209}, TalentGroup::Normal};
inline constexpr Param kNormalP2 = {{0.4931, 0.5332, 0.5734, 0.6307, 0.6709, 0.7167, 0.7798, 0.8429, 0.9059, 0.9747, 1.0436, 1.1124, 1.1812, 1.25, 1.3188}, TalentGroup::Normal};
// First of two strikes in the third attack. They differ in strength, so each has its own table and
// its own entry: 0.2764 for Normal31 and 0.3245 for Normal32, or 0.6009 of ATK together at the
// first step. Arlecchino's double strike is instead one row with two terms.
inline constexpr Param kNormalP3 = {{0.2764, 0.299, 0.3215, 0.3536, 0.3761, 0.4018, 0.4372, 0.4725, 0.5079, 0.5465, 0.585, 0.6236, 0.6622, 0.7008, 0.7393}, TalentGroup::Normal};
inline constexpr Param kNormalP4 = {{0.3245, 0.3509, 0.3774, 0.4151, 0.4415, 0.4717, 0.5132, 0.5547, 0.5962, 0.6415, 0.6868, 0.7321, 0.7774, 0.8226, 0.8679}, TalentGroup::Normal};
// Belongs to Normal4, not to a fifth attack: the split third attack takes two tables, which pushes
// the numbers on by one.
inline constexpr Param kNormalP5 = {{0.7726, 0.8355, 0.8984, 0.9882, 1.0511, 1.123, 1.2218, 1.3206, 1.4195, 1.5273, 1.6351, 1.7429, 1.8507, 1.9585, 2.0663}, TalentGroup::Normal};
// Shared by Charged and Charged1, which therefore show the same ratio at each step.
inline constexpr Param kNormalP6 = {{1.2169, 1.316, 1.415, 1.5565, 1.6556, 1.7688, 1.9244, 2.0801, 2.2357, 2.4055, 2.5753, 2.7451, 2.9149, 3.0847, 3.2545}, TalentGroup::Normal};
// The plunges start at P8 here, where the other characters' tables start them at P9. Copying a
// plunge row from another character without shifting the number would pick the wrong plunge.
inline constexpr Param kNormalP8 = {{0.6393, 0.6914, 0.7434, 0.8177, 0.8698, 0.9293, 1.011, 1.0928, 1.1746, 1.2638, 1.353, 1.4422, 1.5314, 1.6206, 1.7098}, TalentGroup::Normal};
inline constexpr Param kNormalP9 = {{1.2784, 1.3824, 1.4865, 1.6351, 1.7392, 1.8581, 2.0216, 2.1851, 2.3486, 2.527, 2.7054, 2.8838, 3.0622, 3.2405, 3.4189}, TalentGroup::Normal};
inline constexpr Param kNormalP10 = {{1.5968, 1.7267, 1.8567, 2.0424, 2.1723, 2.3209, 2.5251, 2.7293, 2.9336, 3.1564, 3.3792, 3.602, 3.8248, 4.0476, 4.2704}, TalentGroup::Normal};
inline constexpr Param kSkillP1 = {{1.152, 1.2384, 1.3248, 1.44, 1.5264, 1.6128, 1.728, 1.8432, 1.9584, 2.0736, 2.1888, 2.304, 2.448, 2.592, 2.736}, TalentGroup::Skill};
inline constexpr Param kSkillP2 = {{1.728, 1.8576, 1.9872, 2.16, 2.2896, 2.4192, 2.592, 2.7648, 2.9376, 3.1104, 3.2832, 3.456, 3.672, 3.888, 4.104}, TalentGroup::Skill};
inline constexpr Param kSkillP3 = {{2.824, 3.0358, 3.2476, 3.53, 3.7418, 3.9536, 4.236, 4.5184, 4.8008, 5.0832, 5.3656, 5.648, 6.001, 6.354, 6.707}, TalentGroup::Skill};
// The Max HP part of the heal. The numbers are so small that four decimals leave few digits: the
// rounding of up to 0.00005 is worth up to 1.5 points of healing at 30000 Max HP.
inline constexpr Param kSkillP5 = {{0.0267, 0.0287, 0.0307, 0.0333, 0.0353, 0.0373, 0.04, 0.0427, 0.0453, 0.048, 0.0507, 0.0533, 0.0567, 0.06, 0.0633}, TalentGroup::Skill};
// The flat part of the heal, in points. With 30000 Max HP the first step gives 0.0267 * 30000 +
// 256.7918 = 1057.7918 before any healing bonus.
inline constexpr Param kSkillP6 = {{256.7918, 282.4746, 310.2976, 340.2608, 372.3642, 406.6079, 442.9918, 481.5159, 522.1803, 564.9849, 609.9297, 657.0147, 706.24, 757.6055, 811.1113}, TalentGroup::Skill};
// Goes to E4, which sits before EHeal in the entries although the heal's tables have the lower
// numbers.
inline constexpr Param kSkillP7 = {{0.288, 0.3096, 0.3312, 0.36, 0.3816, 0.4032, 0.432, 0.4608, 0.4896, 0.5184, 0.5472, 0.576, 0.612, 0.648, 0.684}, TalentGroup::Skill};
inline constexpr Param kBurstP1 = {{3.6816, 3.9577, 4.2338, 4.602, 4.8781, 5.1542, 5.5224, 5.8906, 6.2587, 6.6269, 6.995, 7.3632, 7.8234, 8.2836, 8.7438}, TalentGroup::Burst};
inline constexpr Param kBurstP2 = {{0.4909, 0.5277, 0.5645, 0.6136, 0.6504, 0.6872, 0.7363, 0.7854, 0.8345, 0.8836, 0.9327, 0.9818, 1.0431, 1.1045, 1.1658}, TalentGroup::Burst};

// Entry positions, named by their identifiers.
enum class Id : int {
    // Positions run from 0 to 16. Because the third attack takes two of them, Normal4 is 4 here,
    // while in Bennett's list it is 3.
    Normal1,
    Normal2,
    Normal31,
    Normal32,
    Normal4,
    // Charged comes before Charged1 here, the reverse of Arlecchino's list, so an index can't be
    // carried from one character to another.
    Charged,
    Charged1,
    Plunging1,
    Plunging2,
    Plunging3,
    E1,
    E2,
    E3,
    E4,
    // The heal stands between the skill hits and the burst, at position 14, so the heal isn't the
    // last entry as it is for Bennett.
    EHeal,
    Q1,
    Q2,
};

// These rows are the whole of each entry, as chevreuse.cpp hands them to plain_entry unchanged.
// Her passives and sixth constellation act on the attributes instead, through create_effect, so
// their options never alter a ratio here. A heal needs HitKind::Heal written out; rows without a
// kind take the default.
inline constexpr EntryRow kRows[] = {
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP2)}},  // Normal2
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal31
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP4)}},  // Normal32
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP5)}},  // Normal4
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP6)}},  // Charged
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP6)}},  // Charged1
    {Element::Physical, SkillType::PlungingAttackInAction, {atk(kNormalP8)}},  // Plunging1
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP9)}},  // Plunging2
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP10)}},  // Plunging3
    {Element::Pyro, SkillType::ElementalSkill, {atk(kSkillP1)}},  // E1
    {Element::Pyro, SkillType::ElementalSkill, {atk(kSkillP2)}},  // E2
    {Element::Pyro, SkillType::ElementalSkill, {atk(kSkillP3)}},  // E3
    {Element::Pyro, SkillType::ElementalSkill, {atk(kSkillP7)}},  // E4
    {Element::Pyro, SkillType::NoneType, {hp(kSkillP5), flat(kSkillP6)}, HitKind::Heal},  // EHeal
    {Element::Pyro, SkillType::ElementalBurst, {atk(kBurstP1)}},  // Q1
    {Element::Pyro, SkillType::ElementalBurst, {atk(kBurstP2)}},  // Q2
};

// Guards the number of entries only. The trailing name on each row is a plain comment that the
// compiler doesn't compare with Id, so check it by eye after a reorder.
static_assert(std::size(kRows) == 17);

}  // namespace zelo::chevreuse
