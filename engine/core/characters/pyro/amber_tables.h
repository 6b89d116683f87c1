// Amber: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/pyro_hydro/gen_tables.py; the behaviour lives in amber.cpp.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::amber {

using namespace ::zelo::rows;

// Same numbers as kNormalP2, but Normal1 and Normal2 each read their own array, so a correction to
// one must be made in the other if both change.
inline constexpr Param kNormalP1 = {{0.3612, 0.3906, 0.42, 0.462, 0.4914, 0.525, 0.5712, 0.6174, 0.6636, 0.714, 0.7644, 0.8148, 0.8652, 0.9156, 0.966}, TalentGroup::Normal};
inline constexpr Param kNormalP2 = {{0.3612, 0.3906, 0.42, 0.462, 0.4914, 0.525, 0.5712, 0.6174, 0.6636, 0.714, 0.7644, 0.8148, 0.8652, 0.9156, 0.966}, TalentGroup::Normal};
inline constexpr Param kNormalP3 = {{0.4644, 0.5022, 0.54, 0.594, 0.6318, 0.675, 0.7344, 0.7938, 0.8532, 0.918, 0.9828, 1.0476, 1.1124, 1.1772, 1.242}, TalentGroup::Normal};
inline constexpr Param kNormalP4 = {{0.473, 0.5115, 0.55, 0.605, 0.6435, 0.6875, 0.748, 0.8085, 0.869, 0.935, 1.001, 1.067, 1.133, 1.199, 1.265}, TalentGroup::Normal};
inline constexpr Param kNormalP5 = {{0.5934, 0.6417, 0.69, 0.759, 0.8073, 0.8625, 0.9384, 1.0143, 1.0902, 1.173, 1.2558, 1.3386, 1.4214, 1.5042, 1.587}, TalentGroup::Normal};
// Charged1, Physical. kNormalP7 is the Hydro-free counterpart for Charged2, which is Pyro and
// starts at 1.24 of ATK instead of 0.4386.
inline constexpr Param kNormalP6 = {{0.4386, 0.4743, 0.51, 0.561, 0.5967, 0.6375, 0.6936, 0.7497, 0.8058, 0.867, 0.9282, 0.9894, 1.0506, 1.1118, 1.173}, TalentGroup::Normal};
inline constexpr Param kNormalP7 = {{1.24, 1.333, 1.426, 1.55, 1.643, 1.736, 1.86, 1.984, 2.108, 2.232, 2.356, 2.48, 2.635, 2.79, 2.945}, TalentGroup::Normal};
inline constexpr Param kNormalP8 = {{0.5683, 0.6145, 0.6608, 0.7269, 0.7731, 0.826, 0.8987, 0.9714, 1.0441, 1.1234, 1.2027, 1.282, 1.3612, 1.4405, 1.5198}, TalentGroup::Normal};
inline constexpr Param kNormalP9 = {{1.1363, 1.2288, 1.3213, 1.4535, 1.5459, 1.6517, 1.797, 1.9423, 2.0877, 2.2462, 2.4048, 2.5634, 2.7219, 2.8805, 3.039}, TalentGroup::Normal};
inline constexpr Param kNormalP10 = {{1.4193, 1.5349, 1.6504, 1.8154, 1.931, 2.063, 2.2445, 2.4261, 2.6076, 2.8057, 3.0037, 3.2018, 3.3998, 3.5979, 3.7959}, TalentGroup::Normal};
// The only skill parameter in the table; E1 reads it despite the 2 in its name.
inline constexpr Param kSkillP2 = {{1.232, 1.3244, 1.4168, 1.54, 1.6324, 1.7248, 1.848, 1.9712, 2.0944, 2.2176, 2.3408, 2.464, 2.618, 2.772, 2.926}, TalentGroup::Skill};
inline constexpr Param kBurstP1 = {{0.2808, 0.3019, 0.3229, 0.351, 0.3721, 0.3931, 0.4212, 0.4493, 0.4774, 0.5054, 0.5335, 0.5616, 0.5967, 0.6318, 0.6669}, TalentGroup::Burst};
// Eighteen times kBurstP1 up to rounding: 0.2808 * 18 = 5.0544. Q2 is thus the total of which Q1
// is one part, and adding both would count that part twice. If one array changes, check the ratio
// again.
inline constexpr Param kBurstP4 = {{5.0544, 5.4335, 5.8126, 6.318, 6.6971, 7.0762, 7.5816, 8.087, 8.5925, 9.0979, 9.6034, 10.1088, 10.7406, 11.3724, 12.0042}, TalentGroup::Burst};

// Entry positions, named by their identifiers.
enum class Id : int {
    // Positions from 0 that damage_entry hands to row_at. Charged1 is 5, Plunging1 is 7 and E1 is
    // 10.
    Normal1,
    Normal2,
    Normal3,
    Normal4,
    Normal5,
    Charged1,
    Charged2,
    Plunging1,
    Plunging2,
    Plunging3,
    E1,
    Q1,
    // Position 12, with the same element and type as Q1, so what damage_entry does for one it does
    // for the other.
    Q2,
};

// damage_entry tests the skill type after applying the row: ElementalBurst rows, here Q1 and Q2,
// gain 0.1 crit rate when the first passive is present. A row typed otherwise loses that bonus
// without any error.
inline constexpr EntryRow kRows[] = {
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP2)}},  // Normal2
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal3
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP4)}},  // Normal4
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP5)}},  // Normal5
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP6)}},  // Charged1
    {Element::Pyro, SkillType::ChargedAttack, {atk(kNormalP7)}},  // Charged2
    {Element::Physical, SkillType::PlungingAttackInAction, {atk(kNormalP8)}},  // Plunging1
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP9)}},  // Plunging2
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP10)}},  // Plunging3
    {Element::Pyro, SkillType::ElementalSkill, {atk(kSkillP2)}},  // E1
    {Element::Pyro, SkillType::ElementalBurst, {atk(kBurstP1)}},  // Q1
    {Element::Pyro, SkillType::ElementalBurst, {atk(kBurstP4)}},  // Q2
};

// Compares the length alone, 13 rows for indices 0 to 12. Update it in the same change as Id and
// kRows.
static_assert(std::size(kRows) == 13);

}  // namespace zelo::amber
