// Yanfei: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/pyro_hydro/gen_tables.py; the behaviour lives in yanfei.cpp.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::yanfei {

using namespace ::zelo::rows;

// Lists the talent values and the 14 hit rows for Yanfei. Charged1 to Charged5 stand next to each
// other because yanfei.cpp subtracts the position of Charged1 from the entry index to get the
// number of seals spent. The row's skill type separately decides whether the bonus after her burst
// applies. Both the order of the entries and the types in kRows therefore take part in the
// calculation.
inline constexpr Param kNormalP1 = {{0.5834, 0.6272, 0.6709, 0.7293, 0.773, 0.8168, 0.8751, 0.9335, 0.9918, 1.0501, 1.1085, 1.1668, 1.2398, 1.3127, 1.3856}, TalentGroup::Normal};
inline constexpr Param kNormalP2 = {{0.5213, 0.5604, 0.5994, 0.6516, 0.6907, 0.7298, 0.7819, 0.834, 0.8861, 0.9383, 0.9904, 1.0425, 1.1077, 1.1728, 1.238}, TalentGroup::Normal};
inline constexpr Param kNormalP3 = {{0.7601, 0.8171, 0.8741, 0.9502, 1.0072, 1.0642, 1.1402, 1.2162, 1.2922, 1.3682, 1.4442, 1.5203, 1.6153, 1.7103, 1.8053}, TalentGroup::Normal};
// P4 to P8 are one list per seal count, 0 to 4. At the first level they rise by about 0.1733 per
// seal: 0.9823, 1.1556, 1.329, 1.5023, 1.6757.
inline constexpr Param kNormalP4 = {{0.9823, 1.0411, 1.0999, 1.1764, 1.2352, 1.294, 1.3705, 1.447, 1.5234, 1.5999, 1.6764, 1.7528, 1.8293, 1.9058, 1.9822}, TalentGroup::Normal};
inline constexpr Param kNormalP5 = {{1.1556, 1.2248, 1.294, 1.384, 1.4532, 1.5224, 1.6124, 1.7023, 1.7923, 1.8822, 1.9722, 2.0622, 2.1521, 2.2421, 2.332}, TalentGroup::Normal};
inline constexpr Param kNormalP6 = {{1.329, 1.4086, 1.4881, 1.5916, 1.6712, 1.7508, 1.8542, 1.9577, 2.0611, 2.1646, 2.268, 2.3715, 2.4749, 2.5784, 2.6818}, TalentGroup::Normal};
inline constexpr Param kNormalP7 = {{1.5023, 1.5923, 1.6823, 1.7992, 1.8892, 1.9791, 2.0961, 2.213, 2.33, 2.4469, 2.5639, 2.6808, 2.7978, 2.9147, 3.0317}, TalentGroup::Normal};
inline constexpr Param kNormalP8 = {{1.6757, 1.776, 1.8764, 2.0068, 2.1071, 2.2075, 2.3379, 2.4684, 2.5988, 2.7292, 2.8597, 2.9901, 3.1206, 3.251, 3.3815}, TalentGroup::Normal};
inline constexpr Param kNormalP16 = {{0.5683, 0.6145, 0.6608, 0.7269, 0.7731, 0.826, 0.8987, 0.9714, 1.0441, 1.1234, 1.2027, 1.282, 1.3612, 1.4405, 1.5198}, TalentGroup::Normal};
inline constexpr Param kNormalP17 = {{1.1363, 1.2288, 1.3213, 1.4535, 1.5459, 1.6517, 1.797, 1.9423, 2.0877, 2.2462, 2.4048, 2.5634, 2.7219, 2.8805, 3.039}, TalentGroup::Normal};
inline constexpr Param kNormalP18 = {{1.4193, 1.5349, 1.6504, 1.8154, 1.931, 2.063, 2.2445, 2.4261, 2.6076, 2.8057, 3.0037, 3.2018, 3.3998, 3.5979, 3.7959}, TalentGroup::Normal};
inline constexpr Param kSkillP1 = {{1.696, 1.8232, 1.9504, 2.12, 2.2472, 2.3744, 2.544, 2.7136, 2.8832, 3.0528, 3.2224, 3.392, 3.604, 3.816, 4.028}, TalentGroup::Skill};
inline constexpr Param kBurstP1 = {{1.824, 1.9608, 2.0976, 2.28, 2.4168, 2.5536, 2.736, 2.9184, 3.1008, 3.2832, 3.4656, 3.648, 3.876, 4.104, 4.332}, TalentGroup::Burst};
// A damage bonus, not a hit multiplier, so it has no row. damage_entry adds it to charged attacks
// when after_q is set: 0.334 means 33.4% at the first level.
inline constexpr Param kBurstP2 = {{0.334, 0.354, 0.374, 0.4, 0.42, 0.44, 0.466, 0.492, 0.518, 0.544, 0.57, 0.596, 0.622, 0.648, 0.674}, TalentGroup::Burst};

// Entry positions, named by their identifiers.
enum class Id : int {
    Normal1,
    Normal2,
    Normal3,
    // Position 3, the zero point for counting seals. Charged4 is 6, so 6 - 3 = 3 seals and a bonus
    // of 0.15; an entry inserted among these five would shift the count.
    Charged1,
    Charged2,
    Charged3,
    Charged4,
    Charged5,
    // Position 8 works out as 5 seals, which the upper limit of 4 rejects, so this hit gets no
    // seal bonus.
    DmgTalent2,
    Plunging1,
    Plunging2,
    Plunging3,
    E1,
    Q1,
};

// DmgTalent2 uses a constant ratio of 0.8 in place of a Param, so it does not grow with talent
// level. Its ChargedAttack type is what brings it the kBurstP2 bonus.
inline constexpr EntryRow kRows[] = {
    {Element::Pyro, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {Element::Pyro, SkillType::NormalAttack, {atk(kNormalP2)}},  // Normal2
    {Element::Pyro, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal3
    {Element::Pyro, SkillType::ChargedAttack, {atk(kNormalP4)}},  // Charged1
    {Element::Pyro, SkillType::ChargedAttack, {atk(kNormalP5)}},  // Charged2
    {Element::Pyro, SkillType::ChargedAttack, {atk(kNormalP6)}},  // Charged3
    {Element::Pyro, SkillType::ChargedAttack, {atk(kNormalP7)}},  // Charged4
    {Element::Pyro, SkillType::ChargedAttack, {atk(kNormalP8)}},  // Charged5
    {Element::Pyro, SkillType::ChargedAttack, {atk_const(0.8)}},  // DmgTalent2
    {Element::Pyro, SkillType::PlungingAttackInAction, {atk(kNormalP16)}},  // Plunging1
    {Element::Pyro, SkillType::PlungingAttackOnGround, {atk(kNormalP17)}},  // Plunging2
    {Element::Pyro, SkillType::PlungingAttackOnGround, {atk(kNormalP18)}},  // Plunging3
    {Element::Pyro, SkillType::ElementalSkill, {atk(kSkillP1)}},  // E1
    {Element::Pyro, SkillType::ElementalBurst, {atk(kBurstP1)}},  // Q1
};

// The count alone cannot show that the five charged rows are still adjacent and in order.
static_assert(std::size(kRows) == 14);

}  // namespace zelo::yanfei
