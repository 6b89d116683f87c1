// Neuvillette: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/pyro_hydro/gen_tables.py; the behaviour lives in neuvillette.cpp.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::neuvillette {

using namespace ::zelo::rows;

// The stat is chosen by atk() or hp() in the row, not by the table. This one and the next three
// multiply ATK, while kNormalP5 in the same group multiplies Max HP.
inline constexpr Param kNormalP1 = {{0.5458, 0.5867, 0.6276, 0.6822, 0.7231, 0.7641, 0.8187, 0.8732, 0.9278, 0.9824, 1.037, 1.0915, 1.1598, 1.228, 1.2962}, TalentGroup::Normal};
inline constexpr Param kNormalP2 = {{0.4625, 0.4971, 0.5318, 0.5781, 0.6128, 0.6474, 0.6937, 0.7399, 0.7862, 0.8324, 0.8787, 0.9249, 0.9827, 1.0405, 1.0983}, TalentGroup::Normal};
inline constexpr Param kNormalP3 = {{0.7234, 0.7776, 0.8319, 0.9042, 0.9585, 1.0127, 1.0851, 1.1574, 1.2297, 1.3021, 1.3744, 1.4468, 1.5372, 1.6276, 1.718}, TalentGroup::Normal};
inline constexpr Param kNormalP4 = {{1.368, 1.4706, 1.5732, 1.71, 1.8126, 1.9152, 2.052, 2.1888, 2.3256, 2.4624, 2.5992, 2.736, 2.907, 3.078, 3.249}, TalentGroup::Normal};
// Max HP share of Charged2. With the first passive and 3 stacks, damage_entry scales the row by a
// further 1.6 - 1.0 = 0.6, so level 1 gives 0.0732 * 1.6 = 0.11712 of Max HP.
inline constexpr Param kNormalP5 = {{0.0732, 0.0791, 0.0851, 0.0936, 0.0996, 0.1064, 0.1157, 0.1251, 0.1345, 0.1447, 0.1549, 0.1651, 0.1753, 0.1855, 0.1957}, TalentGroup::Normal};
// The number in the name jumps from 5 to 11, so it can't serve as a position; rows refer to tables
// by name.
inline constexpr Param kNormalP11 = {{0.5683, 0.6145, 0.6608, 0.7269, 0.7731, 0.826, 0.8987, 0.9714, 1.0441, 1.1234, 1.2027, 1.282, 1.3612, 1.4405, 1.5198}, TalentGroup::Normal};
inline constexpr Param kNormalP12 = {{1.1363, 1.2288, 1.3213, 1.4535, 1.5459, 1.6517, 1.797, 1.9423, 2.0877, 2.2462, 2.4048, 2.5634, 2.7219, 2.8805, 3.039}, TalentGroup::Normal};
inline constexpr Param kNormalP13 = {{1.4193, 1.5349, 1.6504, 1.8154, 1.931, 2.063, 2.2445, 2.4261, 2.6076, 2.8057, 3.0037, 3.2018, 3.3998, 3.5979, 3.7959}, TalentGroup::Normal};
inline constexpr Param kSkillP1 = {{0.1286, 0.1383, 0.1479, 0.1608, 0.1704, 0.1801, 0.193, 0.2058, 0.2187, 0.2316, 0.2444, 0.2573, 0.2734, 0.2894, 0.3055}, TalentGroup::Skill};
// Goes with ATK in row E2, unlike kSkillP1, which goes with Max HP in E1. Exchanging the two would
// change the stat as well as the value.
inline constexpr Param kSkillP2 = {{0.208, 0.2236, 0.2392, 0.26, 0.2756, 0.2912, 0.312, 0.3328, 0.3536, 0.3744, 0.3952, 0.416, 0.442, 0.468, 0.494}, TalentGroup::Skill};
inline constexpr Param kBurstP1 = {{0.2226, 0.2393, 0.256, 0.2782, 0.2949, 0.3116, 0.3339, 0.3561, 0.3784, 0.4006, 0.4229, 0.4452, 0.473, 0.5008, 0.5286}, TalentGroup::Burst};
inline constexpr Param kBurstP2 = {{0.0911, 0.0979, 0.1047, 0.1138, 0.1206, 0.1275, 0.1366, 0.1457, 0.1548, 0.1639, 0.173, 0.1821, 0.1935, 0.2049, 0.2163}, TalentGroup::Burst};

// Entry positions, named by their identifiers.
enum class Id : int {
    Normal1,
    Normal2,
    Normal3,
    Charged1,
    // Index 4, and the sole entry the first passive and the second constellation act on. Charged1
    // is also a ChargedAttack, which is why damage_entry tests the Id here and not the skill type.
    Charged2,
    Plunging1,
    Plunging2,
    Plunging3,
    E1,
    E2,
    Q1,
    Q2,
};

// damage_entry hands the chosen row to scale_row as well as to apply_row, so the passive's extra
// part is built from the same terms as the hit itself. A changed Charged2 row carries over to
// both.
inline constexpr EntryRow kRows[] = {
    {Element::Hydro, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {Element::Hydro, SkillType::NormalAttack, {atk(kNormalP2)}},  // Normal2
    {Element::Hydro, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal3
    {Element::Hydro, SkillType::ChargedAttack, {atk(kNormalP4)}},  // Charged1
    {Element::Hydro, SkillType::ChargedAttack, {hp(kNormalP5)}},  // Charged2
    {Element::Hydro, SkillType::PlungingAttackInAction, {atk(kNormalP11)}},  // Plunging1
    {Element::Hydro, SkillType::PlungingAttackOnGround, {atk(kNormalP12)}},  // Plunging2
    {Element::Hydro, SkillType::PlungingAttackOnGround, {atk(kNormalP13)}},  // Plunging3
    {Element::Hydro, SkillType::ElementalSkill, {hp(kSkillP1)}},  // E1
    {Element::Hydro, SkillType::ElementalSkill, {atk(kSkillP2)}},  // E2
    {Element::Hydro, SkillType::ElementalBurst, {hp(kBurstP1)}},  // Q1
    {Element::Hydro, SkillType::ElementalBurst, {hp(kBurstP2)}},  // Q2
};

// Ties the row count to the twelve entries; a swapped pair would still compile.
static_assert(std::size(kRows) == 12);

}  // namespace zelo::neuvillette
