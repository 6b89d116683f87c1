// Yelan: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/pyro_hydro/gen_tables.py; the behaviour lives in yelan.cpp.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::yelan {

using namespace ::zelo::rows;

// Fractions by talent level, but the stat differs between arrays: kNormalP1 to kNormalP6 and the
// plunge arrays are shares of ATK, while kNormalP7, the skill and the burst are shares of HP. The
// helper in kRows makes that choice, not the array.
inline constexpr Param kNormalP1 = {{0.4068, 0.4399, 0.473, 0.5203, 0.5534, 0.5913, 0.6433, 0.6953, 0.7473, 0.8041, 0.8609, 0.9176, 0.9744, 1.0311, 1.0879}, TalentGroup::Normal};
inline constexpr Param kNormalP2 = {{0.3904, 0.4222, 0.454, 0.4994, 0.5312, 0.5675, 0.6174, 0.6674, 0.7173, 0.7718, 0.8263, 0.8808, 0.9352, 0.9897, 1.0442}, TalentGroup::Normal};
inline constexpr Param kNormalP3 = {{0.516, 0.558, 0.6, 0.66, 0.702, 0.75, 0.816, 0.882, 0.948, 1.02, 1.092, 1.164, 1.236, 1.308, 1.38}, TalentGroup::Normal};
// Normal4Div2 applies this value once, 0.3251 of ATK in the first column, and no row doubles it.
inline constexpr Param kNormalP4 = {{0.3251, 0.3515, 0.378, 0.4158, 0.4423, 0.4725, 0.5141, 0.5557, 0.5972, 0.6426, 0.688, 0.7333, 0.7787, 0.824, 0.8694}, TalentGroup::Normal};
inline constexpr Param kNormalP5 = {{0.4386, 0.4743, 0.51, 0.561, 0.5967, 0.6375, 0.6936, 0.7497, 0.8058, 0.867, 0.9282, 0.9894, 1.0506, 1.1118, 1.173}, TalentGroup::Normal};
inline constexpr Param kNormalP6 = {{1.24, 1.333, 1.426, 1.55, 1.643, 1.736, 1.86, 1.984, 2.108, 2.232, 2.356, 2.48, 2.635, 2.79, 2.945}, TalentGroup::Normal};
// An HP share despite its Normal tag, which only ties it to the normal talent. Charged3 takes it
// as is and Charged3C6 at 1.56 times: with 30000 HP the first column gives 3474 and 5419.44.
inline constexpr Param kNormalP7 = {{0.1158, 0.1244, 0.1331, 0.1447, 0.1534, 0.1621, 0.1736, 0.1852, 0.1968, 0.2084, 0.2199, 0.2315, 0.246, 0.2605, 0.2749}, TalentGroup::Normal};
inline constexpr Param kNormalP8 = {{0.5683, 0.6145, 0.6608, 0.7269, 0.7731, 0.826, 0.8987, 0.9714, 1.0441, 1.1234, 1.2027, 1.282, 1.3612, 1.4405, 1.5198}, TalentGroup::Normal};
inline constexpr Param kNormalP9 = {{1.1363, 1.2288, 1.3213, 1.4535, 1.5459, 1.6517, 1.797, 1.9423, 2.0877, 2.2462, 2.4048, 2.5634, 2.7219, 2.8805, 3.039}, TalentGroup::Normal};
inline constexpr Param kNormalP10 = {{1.4193, 1.5349, 1.6504, 1.8154, 1.931, 2.063, 2.2445, 2.4261, 2.6076, 2.8057, 3.0037, 3.2018, 3.3998, 3.5979, 3.7959}, TalentGroup::Normal};
inline constexpr Param kSkillP1 = {{0.2261, 0.2431, 0.2601, 0.2827, 0.2996, 0.3166, 0.3392, 0.3618, 0.3844, 0.407, 0.4297, 0.4523, 0.4805, 0.5088, 0.5371}, TalentGroup::Skill};
// Also a share of HP: at 30000 HP the first column gives 2193 for Q1, and kBurstP2 gives 1461 for
// Q2. Reading them with atk() would compile and give far too little damage.
inline constexpr Param kBurstP1 = {{0.0731, 0.0786, 0.084, 0.0914, 0.0968, 0.1023, 0.1096, 0.1169, 0.1242, 0.1315, 0.1389, 0.1462, 0.1553, 0.1644, 0.1736}, TalentGroup::Burst};
inline constexpr Param kBurstP2 = {{0.0487, 0.0524, 0.056, 0.0609, 0.0646, 0.0682, 0.0731, 0.078, 0.0828, 0.0877, 0.0926, 0.0974, 0.1035, 0.1096, 0.1157}, TalentGroup::Burst};

// Entry positions, named by their identifiers.
enum class Id : int {
    // Counted from 0 in step with kRows. Nothing ties a name to its row except its position.
    Normal1,
    Normal2,
    Normal3,
    Normal4Div2,
    Charged1,
    Charged2,
    Charged3,
    // Position 7 is a row of its own, not a switch on Charged3. yelan.cpp adds no constellation
    // test for it, so whoever picks the index decides which of the two applies.
    Charged3C6,
    Plunging1,
    Plunging2,
    Plunging3,
    E1,
    Q1,
    Q2,
};

// The hp() rows gain from the HP percentage that create_effect adds for the party's elements; the
// atk() rows do not. So the HP helper on Charged3, Charged3C6, E1, Q1 and Q2 decides how far that
// passive reaches.
inline constexpr EntryRow kRows[] = {
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP2)}},  // Normal2
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal3
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP4)}},  // Normal4Div2
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP5)}},  // Charged1
    {Element::Hydro, SkillType::ChargedAttack, {atk(kNormalP6)}},  // Charged2
    {Element::Hydro, SkillType::ChargedAttack, {hp(kNormalP7)}},  // Charged3
    {Element::Hydro, SkillType::ChargedAttack, {hp(kNormalP7, 1.56)}},  // Charged3C6
    {Element::Physical, SkillType::PlungingAttackInAction, {atk(kNormalP8)}},  // Plunging1
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP9)}},  // Plunging2
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP10)}},  // Plunging3
    {Element::Hydro, SkillType::ElementalSkill, {hp(kSkillP1)}},  // E1
    {Element::Hydro, SkillType::ElementalBurst, {hp(kBurstP1)}},  // Q1
    {Element::Hydro, SkillType::ElementalBurst, {hp(kBurstP2)}},  // Q2
};

// The count must move with the table: 14 rows, indices 0 to 13. A reordered table passes this
// check.
static_assert(std::size(kRows) == 14);

}  // namespace zelo::yelan
