// Lyney: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/pyro_hydro/gen_tables.py; the behaviour lives in lyney.cpp.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::lyney {

using namespace ::zelo::rows;

// Values run from talent level 1 to 15, and the group after the braces names the talent whose
// level selects one.
inline constexpr Param kNormalP1 = {{0.3879, 0.4194, 0.451, 0.4961, 0.5277, 0.5638, 0.6134, 0.663, 0.7126, 0.7667, 0.8208, 0.8749, 0.9291, 0.9832, 1.0373}, TalentGroup::Normal};
inline constexpr Param kNormalP2 = {{0.3801, 0.4111, 0.442, 0.4862, 0.5171, 0.5525, 0.6011, 0.6497, 0.6984, 0.7514, 0.8044, 0.8575, 0.9105, 0.9636, 1.0166}, TalentGroup::Normal};
inline constexpr Param kNormalP3 = {{0.2726, 0.2948, 0.317, 0.3487, 0.3709, 0.3963, 0.4311, 0.466, 0.5009, 0.5389, 0.5769, 0.615, 0.653, 0.6911, 0.7291}, TalentGroup::Normal};
inline constexpr Param kNormalP4 = {{0.2726, 0.2948, 0.317, 0.3487, 0.3709, 0.3963, 0.4311, 0.466, 0.5009, 0.5389, 0.5769, 0.615, 0.653, 0.6911, 0.7291}, TalentGroup::Normal};
// Feeds Normal4, not a fifth hit, because Normal3 uses up two parameters.
inline constexpr Param kNormalP5 = {{0.5693, 0.6157, 0.662, 0.7282, 0.7745, 0.8275, 0.9003, 0.9731, 1.046, 1.1254, 1.2048, 1.2843, 1.3637, 1.4432, 1.5226}, TalentGroup::Normal};
// P6 to P8 are the plunging values and P9 to P11 the charged ones, while kRows lists charged
// before plunging. Match them by name and not by order.
inline constexpr Param kNormalP6 = {{0.5683, 0.6145, 0.6608, 0.7269, 0.7731, 0.826, 0.8987, 0.9714, 1.0441, 1.1234, 1.2027, 1.282, 1.3612, 1.4405, 1.5198}, TalentGroup::Normal};
inline constexpr Param kNormalP7 = {{1.1363, 1.2288, 1.3213, 1.4535, 1.5459, 1.6517, 1.797, 1.9423, 2.0877, 2.2462, 2.4048, 2.5634, 2.7219, 2.8805, 3.039}, TalentGroup::Normal};
inline constexpr Param kNormalP8 = {{1.4193, 1.5349, 1.6504, 1.8154, 1.931, 2.063, 2.2445, 2.4261, 2.6076, 2.8057, 3.0037, 3.2018, 3.3998, 3.5979, 3.7959}, TalentGroup::Normal};
inline constexpr Param kNormalP9 = {{0.4386, 0.4743, 0.51, 0.561, 0.5967, 0.6375, 0.6936, 0.7497, 0.8058, 0.867, 0.9282, 0.9894, 1.0506, 1.1118, 1.173}, TalentGroup::Normal};
inline constexpr Param kNormalP10 = {{1.24, 1.333, 1.426, 1.55, 1.643, 1.736, 1.86, 1.984, 2.108, 2.232, 2.356, 2.48, 2.635, 2.79, 2.945}, TalentGroup::Normal};
inline constexpr Param kNormalP11 = {{1.728, 1.8576, 1.9872, 2.16, 2.2896, 2.4192, 2.592, 2.7648, 2.9376, 3.1104, 3.2832, 3.456, 3.672, 3.888, 4.104}, TalentGroup::Normal};
// Feeds the A1 row, which grows with the normal attack talent and counts as a charged attack.
inline constexpr Param kNormalP15 = {{2.12, 2.279, 2.438, 2.65, 2.809, 2.968, 3.18, 3.392, 3.604, 3.816, 4.028, 4.24, 4.505, 4.77, 5.035}, TalentGroup::Normal};
inline constexpr Param kNormalP16 = {{0.2755, 0.2962, 0.3168, 0.3444, 0.3651, 0.3857, 0.4133, 0.4408, 0.4684, 0.4959, 0.5235, 0.551, 0.5855, 0.6199, 0.6544}, TalentGroup::Normal};
inline constexpr Param kSkillP1 = {{1.672, 1.7974, 1.9228, 2.09, 2.2154, 2.3408, 2.508, 2.6752, 2.8424, 3.0096, 3.1768, 3.344, 3.553, 3.762, 3.971}, TalentGroup::Skill};
// No row refers to this one. lyney.cpp multiplies it by the stack count, held between 0 and 5, and
// adds it to E1. At level 10 with 5 stacks that is 3.0096 + 5 * 0.9576 = 7.7976 times ATK.
inline constexpr Param kSkillP2 = {{0.532, 0.5719, 0.6118, 0.665, 0.7049, 0.7448, 0.798, 0.8512, 0.9044, 0.9576, 1.0108, 1.064, 1.1305, 1.197, 1.2635}, TalentGroup::Skill};
inline constexpr Param kBurstP1 = {{1.54, 1.6555, 1.771, 1.925, 2.0405, 2.156, 2.31, 2.464, 2.618, 2.772, 2.926, 3.08, 3.2725, 3.465, 3.6575}, TalentGroup::Burst};
// A separate hit from kBurstP1, with its own row Q2; the two are not added together.
inline constexpr Param kBurstP2 = {{4.14, 4.4505, 4.761, 5.175, 5.4855, 5.796, 6.21, 6.624, 7.038, 7.452, 7.866, 8.28, 8.7975, 9.315, 9.8325}, TalentGroup::Burst};

// Entry positions, named by their identifiers.
enum class Id : int {
    // Starts at 0 and must follow kRows, since lyney.cpp casts the entry index to Id.
    Normal1,
    Normal2,
    Normal3,
    Normal4,
    Charged1,
    Charged2,
    Charged3,
    Plunging1,
    Plunging2,
    Plunging3,
    // Value 10. The damage code adds the first passive's 0.8 ATK ratio at this position and not at
    // A2.
    A1,
    A2,
    // Value 12. The Prop Surplus extra is tied to it, so a row inserted above needs its enumerator
    // in the same place.
    E1,
    Q1,
    Q2,
};

// Normal3 is the one row with two terms. The charged rows do not share an element: Charged1 is
// Physical, while Charged2 and Charged3 are Pyro.
inline constexpr EntryRow kRows[] = {
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP2)}},  // Normal2
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP3), atk(kNormalP4)}},  // Normal3
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP5)}},  // Normal4
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP9)}},  // Charged1
    {Element::Pyro, SkillType::ChargedAttack, {atk(kNormalP10)}},  // Charged2
    {Element::Pyro, SkillType::ChargedAttack, {atk(kNormalP11)}},  // Charged3
    {Element::Physical, SkillType::PlungingAttackInAction, {atk(kNormalP6)}},  // Plunging1
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP7)}},  // Plunging2
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP8)}},  // Plunging3
    {Element::Pyro, SkillType::ChargedAttack, {atk(kNormalP15)}},  // A1
    {Element::Pyro, SkillType::ChargedAttack, {atk(kNormalP16)}},  // A2
    {Element::Pyro, SkillType::ElementalSkill, {atk(kSkillP1)}},  // E1
    {Element::Pyro, SkillType::ElementalBurst, {atk(kBurstP1)}},  // Q1
    {Element::Pyro, SkillType::ElementalBurst, {atk(kBurstP2)}},  // Q2
};

// Checks the row count against the 15 identifiers, 0 to 14. It does not notice rows that have
// changed places.
static_assert(std::size(kRows) == 15);

}  // namespace zelo::lyney
