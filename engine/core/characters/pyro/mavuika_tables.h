// Mavuika: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/pyro_hydro/gen_tables.py; the behaviour lives in mavuika.cpp.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::mavuika {

using namespace ::zelo::rows;

// Builds the fixed damage data for Mavuika's 20 entries at compile time. A Param pairs fifteen
// rising values, one per talent level, with the talent group they belong to. A row of kRows joins
// an element and a skill type to an ATK term made from one Param, and Id names that row's
// position. A lookup goes from entry index to row to Param, so Id and kRows have to keep the same
// order. The last three burst Params feed no row.
inline constexpr Param kNormalP1 = {{0.8004, 0.8655, 0.9306, 1.0237, 1.0888, 1.1633, 1.2657, 1.368, 1.4704, 1.5821, 1.6938, 1.8054, 1.9171, 2.0288, 2.1405}, TalentGroup::Normal};
inline constexpr Param kNormalP2 = {{0.3648, 0.3945, 0.4242, 0.4666, 0.4963, 0.5302, 0.5769, 0.6236, 0.6702, 0.7211, 0.772, 0.8229, 0.8738, 0.9247, 0.9756}, TalentGroup::Normal};
inline constexpr Param kNormalP3 = {{0.3322, 0.3593, 0.3863, 0.4249, 0.452, 0.4829, 0.5254, 0.5679, 0.6104, 0.6567, 0.7031, 0.7495, 0.7958, 0.8422, 0.8885}, TalentGroup::Normal};
inline constexpr Param kNormalP4 = {{1.1619, 1.2565, 1.3511, 1.4862, 1.5808, 1.6889, 1.8375, 1.9861, 2.1347, 2.2968, 2.459, 2.6211, 2.7832, 2.9454, 3.1075}, TalentGroup::Normal};
inline constexpr Param kNormalP5 = {{1.9384, 2.0962, 2.254, 2.4794, 2.6372, 2.8175, 3.0654, 3.3134, 3.5613, 3.8318, 4.1023, 4.3728, 4.6432, 4.9137, 5.1842}, TalentGroup::Normal};
// The P numbers are identifiers, not positions: the normal group goes from P5 straight to P7, so
// never work out a name by counting.
inline constexpr Param kNormalP7 = {{0.7459, 0.8066, 0.8673, 0.954, 1.0147, 1.0841, 1.1795, 1.2749, 1.3703, 1.4744, 1.5785, 1.6826, 1.7866, 1.8907, 1.9948}, TalentGroup::Normal};
inline constexpr Param kNormalP8 = {{1.4914, 1.6128, 1.7342, 1.9077, 2.0291, 2.1678, 2.3586, 2.5493, 2.7401, 2.9482, 3.1563, 3.3644, 3.5725, 3.7806, 3.9887}, TalentGroup::Normal};
inline constexpr Param kNormalP9 = {{1.8629, 2.0145, 2.1662, 2.3828, 2.5344, 2.7077, 2.946, 3.1842, 3.4225, 3.6825, 3.9424, 4.2023, 4.4623, 4.7222, 4.9821}, TalentGroup::Normal};
inline constexpr Param kSkillP1 = {{0.744, 0.7998, 0.8556, 0.93, 0.9858, 1.0416, 1.116, 1.1904, 1.2648, 1.3392, 1.4136, 1.488, 1.581, 1.674, 1.767}, TalentGroup::Skill};
inline constexpr Param kSkillP2 = {{1.28, 1.376, 1.472, 1.6, 1.696, 1.792, 1.92, 2.048, 2.176, 2.304, 2.432, 2.56, 2.72, 2.88, 3.04}, TalentGroup::Skill};
// From here to P12 the group is Skill, though the rows using these values are typed as normal,
// charged or plunging attacks. The group belongs to the number and the SkillType to the hit, so
// neither may be copied from the other.
inline constexpr Param kSkillP4 = {{0.5726, 0.6193, 0.6659, 0.7325, 0.7791, 0.8323, 0.9056, 0.9788, 1.0521, 1.132, 1.2119, 1.2918, 1.3717, 1.4516, 1.5315}, TalentGroup::Skill};
inline constexpr Param kSkillP5 = {{0.5913, 0.6395, 0.6876, 0.7563, 0.8045, 0.8595, 0.9351, 1.0108, 1.0864, 1.1689, 1.2514, 1.3339, 1.4164, 1.4989, 1.5815}, TalentGroup::Skill};
inline constexpr Param kSkillP6 = {{0.6999, 0.7568, 0.8138, 0.8952, 0.9521, 1.0173, 1.1068, 1.1963, 1.2858, 1.3835, 1.4811, 1.5788, 1.6764, 1.7741, 1.8717}, TalentGroup::Skill};
inline constexpr Param kSkillP7 = {{0.697, 0.7538, 0.8105, 0.8916, 0.9483, 1.0132, 1.1023, 1.1915, 1.2806, 1.3779, 1.4751, 1.5724, 1.6697, 1.7669, 1.8642}, TalentGroup::Skill};
inline constexpr Param kSkillP8 = {{0.91, 0.9841, 1.0582, 1.164, 1.2381, 1.3227, 1.4391, 1.5555, 1.6719, 1.7989, 1.9259, 2.0529, 2.1799, 2.3068, 2.4338}, TalentGroup::Skill};
inline constexpr Param kSkillP9 = {{0.8084, 0.8742, 0.94, 1.034, 1.0998, 1.175, 1.2784, 1.3818, 1.4852, 1.598, 1.7108, 1.8236, 1.9364, 2.0492, 2.162}, TalentGroup::Skill};
inline constexpr Param kSkillP10 = {{0.989, 1.0695, 1.15, 1.265, 1.3455, 1.4375, 1.564, 1.6905, 1.817, 1.955, 2.093, 2.231, 2.369, 2.507, 2.645}, TalentGroup::Skill};
inline constexpr Param kSkillP11 = {{1.376, 1.488, 1.6, 1.76, 1.872, 2, 2.176, 2.352, 2.528, 2.72, 2.912, 3.104, 3.296, 3.488, 3.68}, TalentGroup::Skill};
inline constexpr Param kSkillP12 = {{1.5996, 1.7298, 1.86, 2.046, 2.1762, 2.325, 2.5296, 2.7342, 2.9388, 3.162, 3.3852, 3.6084, 3.8316, 4.0548, 4.278}, TalentGroup::Skill};
inline constexpr Param kBurstP1 = {{4.448, 4.7816, 5.1152, 5.56, 5.8936, 6.2272, 6.672, 7.1168, 7.5616, 8.0064, 8.4512, 8.896, 9.452, 10.008, 10.564}, TalentGroup::Burst};
// No row reads this. It grows in step with kBurstP1: the last value is 2.375 times the first in
// both (0.038 / 0.016 and 10.564 / 4.448).
inline constexpr Param kBurstP3 = {{0.016, 0.0172, 0.0184, 0.02, 0.0212, 0.0224, 0.024, 0.0256, 0.0272, 0.0288, 0.0304, 0.032, 0.034, 0.036, 0.038}, TalentGroup::Burst};
// Rounding leaves two significant digits here, so the steps look uneven; 0.0026 stands for
// anything from 0.00255 to 0.00265.
inline constexpr Param kBurstP4 = {{0.0026, 0.0028, 0.003, 0.0033, 0.0035, 0.0038, 0.0041, 0.0044, 0.0047, 0.0051, 0.0055, 0.0058, 0.0062, 0.0065, 0.0069}, TalentGroup::Burst};
inline constexpr Param kBurstP5 = {{0.0052, 0.0056, 0.006, 0.0066, 0.007, 0.0075, 0.0082, 0.0088, 0.0095, 0.0102, 0.0109, 0.0116, 0.0124, 0.0131, 0.0138}, TalentGroup::Burst};

// Entry positions, named by their identifiers.
enum class Id : int {
    Normal1,
    Normal2,
    Normal3,
    Normal4,
    Charged,
    Plunging1,
    Plunging2,
    Plunging3,
    E1,
    E2,
    // Position 10, the first of six Pyro rows typed NormalAttack. A test on SkillType alone also
    // matches the Physical Normal1 to Normal4; the element or the Id tells the two sets apart.
    ENormal1,
    ENormal2,
    ENormal3,
    ENormal4,
    ENormal5,
    ENormal6,
    ECharged1,
    ECharged2,
    EPlunging,
    Q1,
};

// Position is the only link to Id, as the compiler does not check the trailing names. Index 16 is
// ECharged1, so the seventeenth row must be the one with kSkillP10 (0.989 at the first level).
inline constexpr EntryRow kRows[] = {
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP2)}},  // Normal2
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal3
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP4)}},  // Normal4
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP5)}},  // Charged
    {Element::Physical, SkillType::PlungingAttackInAction, {atk(kNormalP7)}},  // Plunging1
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP8)}},  // Plunging2
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP9)}},  // Plunging3
    {Element::Pyro, SkillType::ElementalSkill, {atk(kSkillP1)}},  // E1
    {Element::Pyro, SkillType::ElementalSkill, {atk(kSkillP2)}},  // E2
    {Element::Pyro, SkillType::NormalAttack, {atk(kSkillP4)}},  // ENormal1
    {Element::Pyro, SkillType::NormalAttack, {atk(kSkillP5)}},  // ENormal2
    {Element::Pyro, SkillType::NormalAttack, {atk(kSkillP6)}},  // ENormal3
    {Element::Pyro, SkillType::NormalAttack, {atk(kSkillP7)}},  // ENormal4
    {Element::Pyro, SkillType::NormalAttack, {atk(kSkillP8)}},  // ENormal5
    {Element::Pyro, SkillType::NormalAttack, {atk(kSkillP9)}},  // ENormal6
    {Element::Pyro, SkillType::ChargedAttack, {atk(kSkillP10)}},  // ECharged1
    {Element::Pyro, SkillType::ChargedAttack, {atk(kSkillP11)}},  // ECharged2
    {Element::Pyro, SkillType::PlungingAttackOnGround, {atk(kSkillP12)}},  // EPlunging
    {Element::Pyro, SkillType::ElementalBurst, {atk(kBurstP1)}},  // Q1
};

// Id runs from 0 to 19, hence 20. This catches a row added or lost, not two rows swapped, and the
// literal has to be changed by hand along with Id.
static_assert(std::size(kRows) == 20);

}  // namespace zelo::mavuika
