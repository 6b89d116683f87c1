// Varesa: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows, in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/electro_cryo/data/gen_entries.py; edit the behaviour in
// varesa.cpp, not here.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::varesa {

using namespace zelo::rows;

// Supplies the multipliers and row layout for Varesa's hits, in a plain and a Fiery Passion
// version of most attacks. varesa.cpp applies the row for an index, then decides on extra terms
// from two sources: the index itself, compared with the enumerators, and the skill type stored in
// the row. Changing an order or a type here therefore changes which bonuses a hit receives, not
// just its base multiplier.
inline constexpr Param kNormalP1 = {{0.4678, 0.5029, 0.538, 0.5847, 0.6198, 0.6549, 0.7017, 0.7485, 0.7952, 0.842, 0.8888, 0.9356, 0.994, 1.0525, 1.111}, TalentGroup::Normal};
inline constexpr Param kNormalP2 = {{0.4003, 0.4303, 0.4603, 0.5004, 0.5304, 0.5604, 0.6004, 0.6404, 0.6805, 0.7205, 0.7605, 0.8006, 0.8506, 0.9006, 0.9507}, TalentGroup::Normal};
inline constexpr Param kNormalP3 = {{0.5631, 0.6054, 0.6476, 0.7039, 0.7461, 0.7884, 0.8447, 0.901, 0.9573, 1.0136, 1.0699, 1.1263, 1.1966, 1.267, 1.3374}, TalentGroup::Normal};
inline constexpr Param kNormalP4 = {{0.8928, 0.9598, 1.0267, 1.116, 1.183, 1.2499, 1.3392, 1.4285, 1.5178, 1.607, 1.6963, 1.7856, 1.8972, 2.0088, 2.1204}, TalentGroup::Normal};
// The slot numbers have gaps, here from P4 to P6, so a Param must be matched to its entry through
// kRows and not by counting.
inline constexpr Param kNormalP6 = {{0.7459, 0.8066, 0.8673, 0.954, 1.0147, 1.0841, 1.1795, 1.2749, 1.3703, 1.4744, 1.5785, 1.6826, 1.7866, 1.8907, 1.9948}, TalentGroup::Normal};
inline constexpr Param kNormalP7 = {{1.4914, 1.6128, 1.7342, 1.9077, 2.0291, 2.1678, 2.3586, 2.5493, 2.7401, 2.9482, 3.1563, 3.3644, 3.5725, 3.7806, 3.9887}, TalentGroup::Normal};
inline constexpr Param kNormalP8 = {{1.8629, 2.0145, 2.1662, 2.3828, 2.5344, 2.7077, 2.946, 3.1842, 3.4225, 3.6825, 3.9424, 4.2023, 4.4623, 4.7222, 4.9821}, TalentGroup::Normal};
inline constexpr Param kNormalP9 = {{0.5441, 0.5849, 0.6257, 0.6801, 0.7209, 0.7617, 0.8161, 0.8705, 0.9249, 0.9793, 1.0337, 1.0881, 1.1562, 1.2242, 1.2922}, TalentGroup::Normal};
inline constexpr Param kNormalP10 = {{0.5203, 0.5593, 0.5983, 0.6504, 0.6894, 0.7284, 0.7804, 0.8325, 0.8845, 0.9365, 0.9885, 1.0406, 1.1056, 1.1706, 1.2357}, TalentGroup::Normal};
inline constexpr Param kNormalP11 = {{0.7359, 0.7911, 0.8462, 0.9198, 0.975, 1.0302, 1.1038, 1.1774, 1.251, 1.3246, 1.3981, 1.4717, 1.5637, 1.6557, 1.7477}, TalentGroup::Normal};
inline constexpr Param kNormalP12 = {{0.9264, 0.9959, 1.0654, 1.158, 1.2275, 1.297, 1.3896, 1.4822, 1.5749, 1.6675, 1.7602, 1.8528, 1.9686, 2.0844, 2.2002}, TalentGroup::Normal};
// Holds the same values as kNormalP6, so the in-air plunge hits equally hard in and out of
// passion. The gain comes in the ground impacts below.
inline constexpr Param kNormalP14 = {{0.7459, 0.8066, 0.8673, 0.954, 1.0147, 1.0841, 1.1795, 1.2749, 1.3703, 1.4744, 1.5785, 1.6826, 1.7866, 1.8907, 1.9948}, TalentGroup::Normal};
// About one and a half times kNormalP7: 2.2372 against 1.4914 in the first column. kNormalP16
// stands in the same relation to kNormalP8.
inline constexpr Param kNormalP15 = {{2.2372, 2.4193, 2.6013, 2.8615, 3.0436, 3.2517, 3.5378, 3.824, 4.1101, 4.4223, 4.7345, 5.0466, 5.3588, 5.6709, 5.9831}, TalentGroup::Normal};
inline constexpr Param kNormalP16 = {{2.7943, 3.0218, 3.2492, 3.5741, 3.8016, 4.0615, 4.4189, 4.7764, 5.1338, 5.5237, 5.9136, 6.3035, 6.6934, 7.0833, 7.4732}, TalentGroup::Normal};
inline constexpr Param kSkillP1 = {{0.7448, 0.8007, 0.8565, 0.931, 0.9869, 1.0427, 1.1172, 1.1917, 1.2662, 1.3406, 1.4151, 1.4896, 1.5827, 1.6758, 1.7689}, TalentGroup::Skill};
inline constexpr Param kSkillP2 = {{1.064, 1.1438, 1.2236, 1.33, 1.4098, 1.4896, 1.596, 1.7024, 1.8088, 1.9152, 2.0216, 2.128, 2.261, 2.394, 2.527}, TalentGroup::Skill};
inline constexpr Param kBurstP1 = {{3.4512, 3.71, 3.9689, 4.314, 4.5728, 4.8317, 5.1768, 5.5219, 5.867, 6.2122, 6.5573, 6.9024, 7.3338, 7.7652, 8.1966}, TalentGroup::Burst};
inline constexpr Param kBurstP2 = {{5.752, 6.1834, 6.6148, 7.19, 7.6214, 8.0528, 8.628, 9.2032, 9.7784, 10.3536, 10.9288, 11.504, 12.223, 12.942, 13.661}, TalentGroup::Burst};
// Belongs to the Burst group although its row, Q2, is typed as a plunge, so the burst talent level
// sets the size of that hit.
inline constexpr Param kBurstP5 = {{4.0264, 4.3284, 4.6304, 5.033, 5.335, 5.637, 6.0396, 6.4422, 6.8449, 7.2475, 7.6502, 8.0528, 8.5561, 9.0594, 9.5627}, TalentGroup::Burst};

// PassionNormal1 to PassionPlunging3 must stay one unbroken run, 7 to 13, because in_passion tests
// the index as a range. PassionE1 and PassionQ1 lie outside it, which does no harm as in_passion
// is consulted for ground impacts alone. Those are entries 5, 6, 12 and 13. At full passive uptime
// and below constellation 1, Plunging2 gains 0.5 of ATK and PassionPlunging2 gains 1.8.
enum Entry : int {
  Normal1 = 0,
  Normal2 = 1,
  Normal3 = 2,
  Charged = 3,
  Plunging1 = 4,
  Plunging2 = 5,
  Plunging3 = 6,
  PassionNormal1 = 7,
  PassionNormal2 = 8,
  PassionNormal3 = 9,
  PassionCharged = 10,
  PassionPlunging1 = 11,
  PassionPlunging2 = 12,
  PassionPlunging3 = 13,
  E1 = 14,
  PassionE1 = 15,
  Q1 = 16,
  PassionQ1 = 17,
  Q2 = 18,
};

inline constexpr EntryRow kRows[] = {
    {Element::Electro, SkillType::NormalAttack, {atk(kNormalP1)}},
    {Element::Electro, SkillType::NormalAttack, {atk(kNormalP2)}},
    {Element::Electro, SkillType::NormalAttack, {atk(kNormalP3)}},
    {Element::Electro, SkillType::ChargedAttack, {atk(kNormalP4)}},
    {Element::Electro, SkillType::PlungingAttackInAction, {atk(kNormalP6)}},
    {Element::Electro, SkillType::PlungingAttackOnGround, {atk(kNormalP7)}},
    {Element::Electro, SkillType::PlungingAttackOnGround, {atk(kNormalP8)}},
    {Element::Electro, SkillType::NormalAttack, {atk(kNormalP9)}},
    {Element::Electro, SkillType::NormalAttack, {atk(kNormalP10)}},
    {Element::Electro, SkillType::NormalAttack, {atk(kNormalP11)}},
    {Element::Electro, SkillType::ChargedAttack, {atk(kNormalP12)}},
    {Element::Electro, SkillType::PlungingAttackInAction, {atk(kNormalP14)}},
    {Element::Electro, SkillType::PlungingAttackOnGround, {atk(kNormalP15)}},
    {Element::Electro, SkillType::PlungingAttackOnGround, {atk(kNormalP16)}},
    {Element::Electro, SkillType::ElementalSkill, {atk(kSkillP1)}},
    {Element::Electro, SkillType::ElementalSkill, {atk(kSkillP2)}},
    {Element::Electro, SkillType::ElementalBurst, {atk(kBurstP1)}},
    {Element::Electro, SkillType::ElementalBurst, {atk(kBurstP2)}},
    {Element::Electro, SkillType::PlungingAttackOnGround, {atk(kBurstP5)}},
};
// Keeps the row count in step with the last enumerator, Q2 = 18. A wrong order would pass, so
// check moved rows against the enum by hand.
static_assert(std::size(kRows) == 19);

}  // namespace zelo::varesa
