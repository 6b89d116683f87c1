// Sigewinne: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/pyro_hydro/gen_tables.py; the behaviour lives in sigewinne.cpp.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::sigewinne {

using namespace ::zelo::rows;

// Values are fractions, not percentages: 0.5261 in the first column means 52.61% of the stat named
// by the helper wrapping the array in kRows, here atk(). A column's position is its talent level,
// so all fifteen must stay in ascending level order.
inline constexpr Param kNormalP1 = {{0.5261, 0.569, 0.6118, 0.673, 0.7158, 0.7647, 0.832, 0.8993, 0.9666, 1.04, 1.1135, 1.1869, 1.2603, 1.3337, 1.4071}, TalentGroup::Normal};
inline constexpr Param kNormalP2 = {{0.5107, 0.5523, 0.5939, 0.6532, 0.6948, 0.7423, 0.8076, 0.873, 0.9383, 1.0095, 1.0808, 1.1521, 1.2233, 1.2946, 1.3659}, TalentGroup::Normal};
inline constexpr Param kNormalP3 = {{0.7829, 0.8466, 0.9104, 1.0014, 1.0651, 1.138, 1.2381, 1.3382, 1.4384, 1.5476, 1.6569, 1.7661, 1.8753, 1.9846, 2.0938}, TalentGroup::Normal};
// Parameter numbers do not follow entry order: kNormalP4 to kNormalP6 feed the three plunge rows,
// while kNormalP7 to kNormalP9 feed the charged rows that come before them.
inline constexpr Param kNormalP4 = {{0.5683, 0.6145, 0.6608, 0.7269, 0.7731, 0.826, 0.8987, 0.9714, 1.0441, 1.1234, 1.2027, 1.282, 1.3612, 1.4405, 1.5198}, TalentGroup::Normal};
inline constexpr Param kNormalP5 = {{1.1363, 1.2288, 1.3213, 1.4535, 1.5459, 1.6517, 1.797, 1.9423, 2.0877, 2.2462, 2.4048, 2.5634, 2.7219, 2.8805, 3.039}, TalentGroup::Normal};
inline constexpr Param kNormalP6 = {{1.4193, 1.5349, 1.6504, 1.8154, 1.931, 2.063, 2.2445, 2.4261, 2.6076, 2.8057, 3.0037, 3.2018, 3.3998, 3.5979, 3.7959}, TalentGroup::Normal};
inline constexpr Param kNormalP7 = {{0.4386, 0.4743, 0.51, 0.561, 0.5967, 0.6375, 0.6936, 0.7497, 0.8058, 0.867, 0.9282, 0.9894, 1.0506, 1.1118, 1.173}, TalentGroup::Normal};
inline constexpr Param kNormalP8 = {{1.24, 1.333, 1.426, 1.55, 1.643, 1.736, 1.86, 1.984, 2.108, 2.232, 2.356, 2.48, 2.635, 2.79, 2.945}, TalentGroup::Normal};
inline constexpr Param kNormalP9 = {{0.248, 0.2666, 0.2852, 0.31, 0.3286, 0.3472, 0.372, 0.3968, 0.4216, 0.4464, 0.4712, 0.496, 0.527, 0.558, 0.589}, TalentGroup::Normal};
// A share of HP, which is why it looks tiny beside the attack multipliers. Three rows reuse it at
// scales 1, 1.05 and 1.1: with 30000 HP the first column gives 684, 718.2 and 752.4.
inline constexpr Param kSkillP1 = {{0.0228, 0.0245, 0.0262, 0.0285, 0.0302, 0.0319, 0.0342, 0.0365, 0.0388, 0.041, 0.0433, 0.0456, 0.0485, 0.0513, 0.0542}, TalentGroup::Skill};
inline constexpr Param kSkillP2 = {{0.028, 0.0301, 0.0322, 0.035, 0.0371, 0.0392, 0.042, 0.0448, 0.0476, 0.0504, 0.0532, 0.056, 0.0595, 0.063, 0.0665}, TalentGroup::Skill};
// An absolute amount of healing, not a ratio, so it must go through flat() and never through hp()
// or atk().
inline constexpr Param kSkillP3 = {{269.6314, 296.5983, 325.8124, 357.2738, 390.9824, 426.9383, 465.1414, 505.5917, 548.2893, 593.2341, 640.4262, 689.8654, 741.5519, 795.4857, 851.6668}, TalentGroup::Skill};
// Constant across the columns, so EHeal2 does not grow with the talent level. It keeps the full
// array shape so that hp() can take it like any other parameter.
inline constexpr Param kSkillP4 = {{0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5}, TalentGroup::Skill};
// The number jumps from 4 to 7 because names keep the parameter's own number. Closing the gap
// would break the reference in the E2 row.
inline constexpr Param kSkillP7 = {{0.0068, 0.0074, 0.0079, 0.0086, 0.0091, 0.0096, 0.0103, 0.0109, 0.0116, 0.0123, 0.013, 0.0137, 0.0145, 0.0154, 0.0162}, TalentGroup::Skill};
inline constexpr Param kBurstP1 = {{0.1177, 0.1265, 0.1354, 0.1471, 0.156, 0.1648, 0.1766, 0.1883, 0.2001, 0.2119, 0.2236, 0.2354, 0.2501, 0.2648, 0.2796}, TalentGroup::Burst};

// Entry positions, named by their identifiers.
enum class Id : int {
    // Enumerators count up from 0 and each value is the index of its row in kRows, so an insertion
    // or move here needs the same change there.
    Normal1,
    Normal2,
    Normal3,
    Charged1,
    Charged2,
    Charged3,
    Plunging1,
    Plunging2,
    Plunging3,
    E1,
    // E12 and E13 are not extra parameters: they are E1 again at 1.05 and 1.1 times kSkillP1.
    E12,
    E13,
    // Healing adds an HP share and a flat part. First column at 30000 HP: 0.028 * 30000 + 269.6314
    // = 1109.6314. EHeal12 and EHeal13 scale both terms, so a changed scale has to be written
    // twice in the row.
    EHeal1,
    EHeal12,
    EHeal13,
    EHeal2,
    // E2 is position 16, after the heals, and reads kSkillP7; kSkillP2 belongs to the heals.
    E2,
    Q1,
};

// A row holds the element, the skill type, the terms that are added together and, for heals, the
// hit kind. Heals use SkillType::NoneType, so they don't count as skill damage where the type is
// tested.
inline constexpr EntryRow kRows[] = {
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP2)}},  // Normal2
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal3
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP7)}},  // Charged1
    {Element::Hydro, SkillType::ChargedAttack, {atk(kNormalP8)}},  // Charged2
    {Element::Hydro, SkillType::ChargedAttack, {atk(kNormalP9)}},  // Charged3
    {Element::Physical, SkillType::PlungingAttackInAction, {atk(kNormalP4)}},  // Plunging1
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP5)}},  // Plunging2
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP6)}},  // Plunging3
    {Element::Hydro, SkillType::ElementalSkill, {hp(kSkillP1)}},  // E1
    {Element::Hydro, SkillType::ElementalSkill, {hp(kSkillP1, 1.05)}},  // E12
    {Element::Hydro, SkillType::ElementalSkill, {hp(kSkillP1, 1.1)}},  // E13
    {Element::Hydro, SkillType::NoneType, {hp(kSkillP2), flat(kSkillP3)}, HitKind::Heal},  // EHeal1
    {Element::Hydro, SkillType::NoneType, {hp(kSkillP2, 1.05), flat(kSkillP3, 1.05)}, HitKind::Heal},  // EHeal12
    {Element::Hydro, SkillType::NoneType, {hp(kSkillP2, 1.1), flat(kSkillP3, 1.1)}, HitKind::Heal},  // EHeal13
    {Element::Hydro, SkillType::NoneType, {hp(kSkillP4)}, HitKind::Heal},  // EHeal2
    {Element::Hydro, SkillType::ElementalSkill, {hp(kSkillP7)}},  // E2
    {Element::Hydro, SkillType::ElementalBurst, {hp(kBurstP1)}},  // Q1
};

// Stops the build when a row is added or dropped without updating the count. It does not compare
// rows with Id, so two swapped rows would still compile.
static_assert(std::size(kRows) == 18);

}  // namespace zelo::sigewinne
