// Klee: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/pyro_hydro/gen_tables.py; the behaviour lives in klee.cpp.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::klee {

using namespace ::zelo::rows;

// Values run from talent level 1 to 15. P1 to P3 feed Normal1 to Normal3, one hit per row.
inline constexpr Param kNormalP1 = {{0.7216, 0.7757, 0.8298, 0.902, 0.9561, 1.0102, 1.0824, 1.1546, 1.2267, 1.2989, 1.3739, 1.4721, 1.5702, 1.6683, 1.7665}, TalentGroup::Normal};
inline constexpr Param kNormalP2 = {{0.624, 0.6708, 0.7176, 0.78, 0.8268, 0.8736, 0.936, 0.9984, 1.0608, 1.1232, 1.1881, 1.273, 1.3578, 1.4427, 1.5276}, TalentGroup::Normal};
inline constexpr Param kNormalP3 = {{0.8992, 0.9666, 1.0341, 1.124, 1.1914, 1.2589, 1.3488, 1.4387, 1.5286, 1.6186, 1.7121, 1.8344, 1.9567, 2.079, 2.2012}, TalentGroup::Normal};
// Shared by two rows, Charged and ChargedWithTalent, so a change here alters both.
inline constexpr Param kNormalP4 = {{1.5736, 1.6916, 1.8096, 1.967, 2.085, 2.203, 2.3604, 2.5178, 2.6751, 2.8325, 2.9961, 3.2101, 3.4242, 3.6382, 3.8522}, TalentGroup::Normal};
// Plunging parameters start at P6, right after P4, so the numbers in the names cannot be used as
// row positions.
inline constexpr Param kNormalP6 = {{0.5683, 0.6145, 0.6608, 0.7269, 0.7731, 0.826, 0.8987, 0.9714, 1.0441, 1.1234, 1.2027, 1.282, 1.3612, 1.4405, 1.5198}, TalentGroup::Normal};
inline constexpr Param kNormalP7 = {{1.1363, 1.2288, 1.3213, 1.4535, 1.5459, 1.6517, 1.797, 1.9423, 2.0877, 2.2462, 2.4048, 2.5634, 2.7219, 2.8805, 3.039}, TalentGroup::Normal};
inline constexpr Param kNormalP8 = {{1.4193, 1.5349, 1.6504, 1.8154, 1.931, 2.063, 2.2445, 2.4261, 2.6076, 2.8057, 3.0037, 3.2018, 3.3998, 3.5979, 3.7959}, TalentGroup::Normal};
inline constexpr Param kSkillP1 = {{0.952, 1.0234, 1.0948, 1.19, 1.2614, 1.3328, 1.428, 1.5232, 1.6184, 1.7136, 1.8088, 1.904, 2.023, 2.142, 2.261}, TalentGroup::Skill};
// Feeds the E2 row. It grows with the skill talent like kSkillP1, at roughly a third of its size:
// 0.328 against 0.952 at level 1.
inline constexpr Param kSkillP4 = {{0.328, 0.3526, 0.3772, 0.41, 0.4346, 0.4592, 0.492, 0.5248, 0.5576, 0.5904, 0.6232, 0.656, 0.697, 0.738, 0.779}, TalentGroup::Skill};
inline constexpr Param kBurstP1 = {{0.4264, 0.4584, 0.4904, 0.533, 0.565, 0.597, 0.6396, 0.6822, 0.7249, 0.7675, 0.8102, 0.8528, 0.9061, 0.9594, 1.0127}, TalentGroup::Burst};

// Entry positions, named by their identifiers.
enum class Id : int {
    // Starts at 0 and must follow kRows, since klee.cpp casts the entry index to Id.
    Normal1,
    Normal2,
    Normal3,
    Charged,
    // Value 4. Its own position lets the damage code add the first passive's 0.5 bonus to this
    // entry and leave Charged without it.
    ChargedWithTalent,
    Plunging1,
    Plunging2,
    Plunging3,
    E1,
    E2,
    // Value 10, the last index of the 11 rows.
    Q1,
};

// Each row is Pyro, so no infusion is needed. Rows 3 and 4 are deliberately equal: at level 10
// both give 2.8325 times ATK, or 5665 at 2000 ATK, and differ just by the passive's bonus. Merging
// them would shift each later index.
inline constexpr EntryRow kRows[] = {
    {Element::Pyro, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {Element::Pyro, SkillType::NormalAttack, {atk(kNormalP2)}},  // Normal2
    {Element::Pyro, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal3
    {Element::Pyro, SkillType::ChargedAttack, {atk(kNormalP4)}},  // Charged
    {Element::Pyro, SkillType::ChargedAttack, {atk(kNormalP4)}},  // ChargedWithTalent
    {Element::Pyro, SkillType::PlungingAttackInAction, {atk(kNormalP6)}},  // Plunging1
    {Element::Pyro, SkillType::PlungingAttackOnGround, {atk(kNormalP7)}},  // Plunging2
    {Element::Pyro, SkillType::PlungingAttackOnGround, {atk(kNormalP8)}},  // Plunging3
    {Element::Pyro, SkillType::ElementalSkill, {atk(kSkillP1)}},  // E1
    {Element::Pyro, SkillType::ElementalSkill, {atk(kSkillP4)}},  // E2
    {Element::Pyro, SkillType::ElementalBurst, {atk(kBurstP1)}},  // Q1
};

// Catches a row added or dropped, but not two rows in the wrong order.
static_assert(std::size(kRows) == 11);

}  // namespace zelo::klee
