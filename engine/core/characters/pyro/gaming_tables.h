// Gaming: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/pyro_hydro/gen_tables.py; the behaviour lives in gaming.cpp.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::gaming {

using namespace ::zelo::rows;

// The position in the braces is the talent level, first value for level 1 and last for level 15.
// P1 to P4 feed the rows Normal1 to Normal4 in that order.
inline constexpr Param kNormalP1 = {{0.8386, 0.9068, 0.9751, 1.0726, 1.1408, 1.2188, 1.3261, 1.4334, 1.5406, 1.6576, 1.7746, 1.8916, 2.0086, 2.1257, 2.2427}, TalentGroup::Normal};
inline constexpr Param kNormalP2 = {{0.7904, 0.8548, 0.9191, 1.011, 1.0754, 1.1489, 1.25, 1.3511, 1.4522, 1.5625, 1.6728, 1.7831, 1.8934, 2.0037, 2.114}, TalentGroup::Normal};
inline constexpr Param kNormalP3 = {{1.0665, 1.1533, 1.2401, 1.3641, 1.4509, 1.5501, 1.6865, 1.8229, 1.9593, 2.1081, 2.2569, 2.4057, 2.5545, 2.7034, 2.8522}, TalentGroup::Normal};
inline constexpr Param kNormalP4 = {{1.2795, 1.3836, 1.4878, 1.6366, 1.7407, 1.8597, 2.0234, 2.187, 2.3507, 2.5292, 2.7078, 2.8863, 3.0648, 3.2434, 3.4219}, TalentGroup::Normal};
// P5 and P6 are the two charged hits. They sit in separate rows, so each is computed as a hit of
// its own and never summed here.
inline constexpr Param kNormalP5 = {{0.6252, 0.6761, 0.727, 0.7997, 0.8506, 0.9088, 0.9887, 1.0687, 1.1487, 1.2359, 1.3231, 1.4104, 1.4976, 1.5849, 1.6721}, TalentGroup::Normal};
inline constexpr Param kNormalP6 = {{1.1309, 1.223, 1.315, 1.4465, 1.5386, 1.6438, 1.7884, 1.9331, 2.0777, 2.2355, 2.3933, 2.5511, 2.7089, 2.8667, 3.0245}, TalentGroup::Normal};
// The number in a name is not a row position: P9 comes straight after P6 and feeds Plunging1,
// which is row 6.
inline constexpr Param kNormalP9 = {{0.6415, 0.6937, 0.7459, 0.8205, 0.8727, 0.9324, 1.0144, 1.0964, 1.1785, 1.268, 1.3575, 1.447, 1.5365, 1.626, 1.7155}, TalentGroup::Normal};
inline constexpr Param kNormalP10 = {{1.2826, 1.387, 1.4914, 1.6406, 1.745, 1.8643, 2.0284, 2.1924, 2.3565, 2.5354, 2.7144, 2.8934, 3.0724, 3.2513, 3.4303}, TalentGroup::Normal};
inline constexpr Param kNormalP11 = {{1.6021, 1.7325, 1.8629, 2.0492, 2.1796, 2.3286, 2.5335, 2.7384, 2.9434, 3.1669, 3.3905, 3.614, 3.8376, 4.0611, 4.2846}, TalentGroup::Normal};
// Although the E1 row is typed as a plunging attack, its multiplier follows the skill talent. At
// level 10 it is 4.1472, so 2000 ATK gives 8294.4 before bonuses.
inline constexpr Param kSkillP1 = {{2.304, 2.4768, 2.6496, 2.88, 3.0528, 3.2256, 3.456, 3.6864, 3.9168, 4.1472, 4.3776, 4.608, 4.896, 5.184, 5.472}, TalentGroup::Skill};
inline constexpr Param kBurstP1 = {{3.704, 3.9818, 4.2596, 4.63, 4.9078, 5.1856, 5.556, 5.9264, 6.2968, 6.6672, 7.0376, 7.408, 7.871, 8.334, 8.797}, TalentGroup::Burst};
// The same 0.3 at each level, so raising the burst talent does not change the QHeal ratio. The
// QHeal row applies it to HP, not ATK.
inline constexpr Param kBurstP2 = {{0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3}, TalentGroup::Burst};

// Entry positions, named by their identifiers.
enum class Id : int {
    // Counting starts at 0 and must follow the order of kRows, because gaming.cpp casts the entry
    // index straight to Id.
    Normal1,
    Normal2,
    Normal3,
    Normal4,
    Charged1,
    Charged2,
    Plunging1,
    Plunging2,
    Plunging3,
    // Value 9. The damage code compares against it to add the second passive's 0.2 bonus and the
    // sixth constellation's crit. A row inserted earlier without its enumerator would move those
    // extras to a different hit.
    E1,
    Q1,
    // The heal is last, at 11, which matches the 12 rows asserted below.
    QHeal,
};

// E1 is Pyro by itself, while the normal, charged and ordinary plunging rows are Physical until
// the `pyro` option infuses them. QHeal alone names a HitKind, and its NoneType skill keeps it out
// of the attack categories.
inline constexpr EntryRow kRows[] = {
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP2)}},  // Normal2
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal3
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP4)}},  // Normal4
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP5)}},  // Charged1
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP6)}},  // Charged2
    {Element::Physical, SkillType::PlungingAttackInAction, {atk(kNormalP9)}},  // Plunging1
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP10)}},  // Plunging2
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP11)}},  // Plunging3
    {Element::Pyro, SkillType::PlungingAttackOnGround, {atk(kSkillP1)}},  // E1
    {Element::Pyro, SkillType::ElementalBurst, {atk(kBurstP1)}},  // Q1
    {Element::Pyro, SkillType::NoneType, {hp(kBurstP2)}, HitKind::Heal},  // QHeal
};

// Guards the length only. Two swapped rows would still compile, so order has to be checked against
// Id by hand.
static_assert(std::size(kRows) == 12);

}  // namespace zelo::gaming
