// Arlecchino: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/pyro_hydro/gen_tables.py; the behaviour lives in arlecchino.cpp.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::arlecchino {

using namespace ::zelo::rows;

// The fifteen steps rise with the talent's level and are fractions of ATK, so 0.475 means 47.5%.
// The group tag after them is the only part of a Param that says which talent it belongs to; a
// table under the wrong tag would be read for the wrong talent.
inline constexpr Param kNormalP1 = {{0.475, 0.5137, 0.5523, 0.6076, 0.6462, 0.6904, 0.7512, 0.8119, 0.8727, 0.939, 1.0052, 1.0715, 1.1378, 1.2041, 1.2704}, TalentGroup::Normal};
inline constexpr Param kNormalP2 = {{0.5211, 0.5635, 0.6059, 0.6665, 0.7089, 0.7574, 0.824, 0.8906, 0.9573, 1.03, 1.1027, 1.1754, 1.2481, 1.3208, 1.3935}, TalentGroup::Normal};
inline constexpr Param kNormalP3 = {{0.6539, 0.7071, 0.7603, 0.8363, 0.8896, 0.9504, 1.034, 1.1176, 1.2013, 1.2925, 1.3837, 1.475, 1.5662, 1.6575, 1.7487}, TalentGroup::Normal};
// Holds one strike of the fourth attack, not the whole attack. Its row names the table twice, so
// the first step gives 0.3715 + 0.3715 = 0.743 of ATK; doubled numbers here would count the second
// strike twice over.
inline constexpr Param kNormalP4 = {{0.3715, 0.4017, 0.4319, 0.4751, 0.5053, 0.5399, 0.5874, 0.6349, 0.6824, 0.7343, 0.7861, 0.8379, 0.8898, 0.9416, 0.9934}, TalentGroup::Normal};
inline constexpr Param kNormalP5 = {{0.6998, 0.7568, 0.8137, 0.8951, 0.9521, 1.0172, 1.1067, 1.1962, 1.2857, 1.3834, 1.481, 1.5787, 1.6763, 1.774, 1.8716}, TalentGroup::Normal};
inline constexpr Param kNormalP6 = {{0.8538, 0.9233, 0.9928, 1.092, 1.1615, 1.241, 1.3502, 1.4594, 1.5686, 1.6877, 1.8068, 1.926, 2.0451, 2.1642, 2.2834}, TalentGroup::Normal};
// Feeds both charged rows, so a change here moves the two entries together.
inline constexpr Param kNormalP7 = {{0.9082, 0.9821, 1.056, 1.1616, 1.2355, 1.32, 1.4362, 1.5523, 1.6685, 1.7952, 1.9219, 2.0486, 2.1754, 2.3021, 2.4288}, TalentGroup::Normal};
inline constexpr Param kNormalP9 = {{0.6393, 0.6914, 0.7434, 0.8177, 0.8698, 0.9293, 1.011, 1.0928, 1.1746, 1.2638, 1.353, 1.4422, 1.5314, 1.6206, 1.7098}, TalentGroup::Normal};
inline constexpr Param kNormalP10 = {{1.2784, 1.3824, 1.4865, 1.6351, 1.7392, 1.8581, 2.0216, 2.1851, 2.3486, 2.527, 2.7054, 2.8838, 3.0622, 3.2405, 3.4189}, TalentGroup::Normal};
inline constexpr Param kNormalP11 = {{1.5968, 1.7267, 1.8567, 2.0424, 2.1723, 2.3209, 2.5251, 2.7293, 2.9336, 3.1564, 3.3792, 3.602, 3.8248, 4.0476, 4.2704}, TalentGroup::Normal};
// Appears in no row because it scales with the Bond as well as ATK. damage_entry multiplies it by
// the strike count and the Bond: at the first step, with a Bond of 0.5, the fourth attack gains 2
// * 1.204 * 0.5 = 1.204 of ATK on top of its row.
inline constexpr Param kNormalP12 = {{1.204, 1.302, 1.4, 1.54, 1.638, 1.75, 1.904, 2.058, 2.212, 2.38, 2.548, 2.716, 2.884, 3.052, 3.22}, TalentGroup::Normal};
inline constexpr Param kSkillP1 = {{0.1484, 0.1595, 0.1707, 0.1855, 0.1966, 0.2078, 0.2226, 0.2374, 0.2523, 0.2671, 0.282, 0.2968, 0.3154, 0.3339, 0.3525}, TalentGroup::Skill};
inline constexpr Param kSkillP2 = {{1.3356, 1.4358, 1.5359, 1.6695, 1.7697, 1.8698, 2.0034, 2.137, 2.2705, 2.4041, 2.5376, 2.6712, 2.8382, 3.0051, 3.1721}, TalentGroup::Skill};
inline constexpr Param kSkillP3 = {{0.318, 0.3419, 0.3657, 0.3975, 0.4214, 0.4452, 0.477, 0.5088, 0.5406, 0.5724, 0.6042, 0.636, 0.6758, 0.7155, 0.7553}, TalentGroup::Skill};
inline constexpr Param kBurstP1 = {{3.704, 3.9818, 4.2596, 4.63, 4.9078, 5.1856, 5.556, 5.9264, 6.2968, 6.6672, 7.0376, 7.408, 7.871, 8.334, 8.797}, TalentGroup::Burst};
// The share of the Bond that the burst heals, added in damage_entry because a row has no term for
// the Bond. A Bond of 0.5 gives 1.5 * 0.5 = 0.75 of Max HP. The steps are all equal, yet stay
// written out so that value() reads this table like the others.
inline constexpr Param kBurstP3 = {{1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5}, TalentGroup::Burst};
// Has the same numbers as kBurstP3 but is a fraction of ATK and goes through the row, so the two
// can't be merged.
inline constexpr Param kBurstP4 = {{1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5}, TalentGroup::Burst};

// Entry positions, named by their identifiers.
enum class Id : int {
    Normal1,
    Normal2,
    Normal3,
    // damage_entry compares against this name to count two strikes for the Masque, which has to
    // agree with the two terms in the row.
    Normal4,
    Normal5,
    Normal6,
    Charged1,
    Charged,
    Plunging1,
    Plunging2,
    Plunging3,
    E1,
    E2,
    E3,
    // The sixth constellation adds 7.0 times the Bond to this entry alone, without asking for the
    // 0.3 threshold.
    Q1,
    QHeal1,
};

// The element given here is the one before any infusion; damage_entry calls infuse with Pyro once
// the Bond reaches 0.3. The skill type matters too: only rows tagged NormalAttack gain the
// Masque's ratio, so retagging a row changes its damage even if its table stays the same.
inline constexpr EntryRow kRows[] = {
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP2)}},  // Normal2
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal3
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP4), atk(kNormalP4)}},  // Normal4
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP5)}},  // Normal5
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP6)}},  // Normal6
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP7)}},  // Charged1
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP7)}},  // Charged
    {Element::Physical, SkillType::PlungingAttackInAction, {atk(kNormalP9)}},  // Plunging1
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP10)}},  // Plunging2
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP11)}},  // Plunging3
    {Element::Pyro, SkillType::ElementalSkill, {atk(kSkillP1)}},  // E1
    {Element::Pyro, SkillType::ElementalSkill, {atk(kSkillP2)}},  // E2
    {Element::Pyro, SkillType::ElementalSkill, {atk(kSkillP3)}},  // E3
    {Element::Pyro, SkillType::ElementalBurst, {atk(kBurstP1)}},  // Q1
    {Element::Pyro, SkillType::NoneType, {atk(kBurstP4)}, HitKind::Heal},  // QHeal1
};

// Stops the build when a row is added or lost. It compares the count with a literal, not with Id,
// so the order of rows and names must be kept in step by hand: two swapped rows still make 16.
static_assert(std::size(kRows) == 16);

}  // namespace zelo::arlecchino
