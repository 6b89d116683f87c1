// SangonomiyaKokomi: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/pyro_hydro/gen_tables.py; the behaviour lives in sangonomiya_kokomi.cpp.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::sangonomiya_kokomi {

using namespace ::zelo::rows;

inline constexpr Param kNormalP1 = {{0.6838, 0.735, 0.7863, 0.8547, 0.906, 0.9573, 1.0256, 1.094, 1.1624, 1.2308, 1.2991, 1.3675, 1.453, 1.5385, 1.6239}, TalentGroup::Normal};
inline constexpr Param kNormalP2 = {{0.6154, 0.6615, 0.7077, 0.7692, 0.8154, 0.8615, 0.9231, 0.9846, 1.0462, 1.1077, 1.1692, 1.2308, 1.3077, 1.3846, 1.4615}, TalentGroup::Normal};
inline constexpr Param kNormalP3 = {{0.9431, 1.0138, 1.0845, 1.1788, 1.2495, 1.3203, 1.4146, 1.5089, 1.6032, 1.6975, 1.7918, 1.8861, 2.004, 2.1219, 2.2398}, TalentGroup::Normal};
inline constexpr Param kNormalP4 = {{1.4832, 1.5944, 1.7057, 1.854, 1.9652, 2.0765, 2.2248, 2.3731, 2.5214, 2.6698, 2.8181, 2.9664, 3.1518, 3.3372, 3.5226}, TalentGroup::Normal};
inline constexpr Param kNormalP6 = {{0.5683, 0.6145, 0.6608, 0.7269, 0.7731, 0.826, 0.8987, 0.9714, 1.0441, 1.1234, 1.2027, 1.282, 1.3612, 1.4405, 1.5198}, TalentGroup::Normal};
inline constexpr Param kNormalP7 = {{1.1363, 1.2288, 1.3213, 1.4535, 1.5459, 1.6517, 1.797, 1.9423, 2.0877, 2.2462, 2.4048, 2.5634, 2.7219, 2.8805, 3.039}, TalentGroup::Normal};
inline constexpr Param kNormalP8 = {{1.4193, 1.5349, 1.6504, 1.8154, 1.931, 2.063, 2.2445, 2.4261, 2.6076, 2.8057, 3.0037, 3.2018, 3.3998, 3.5979, 3.7959}, TalentGroup::Normal};
// Healing share of Max HP in EHeal1, completed by the flat amount in kSkillP2. At level 1 and
// 40000 Max HP: 0.044 * 40000 + 423.7063 = 2183.7063 before bonuses.
inline constexpr Param kSkillP1 = {{0.044, 0.0473, 0.0506, 0.055, 0.0583, 0.0616, 0.066, 0.0704, 0.0748, 0.0792, 0.0836, 0.088, 0.0935, 0.099, 0.1045}, TalentGroup::Skill};
// Absolute hit points, not a fraction. It has to go through flat() in the row; as a ratio it would
// multiply a stat several hundredfold.
inline constexpr Param kSkillP2 = {{423.7063, 466.0828, 511.9907, 561.43, 614.4006, 670.9027, 730.9361, 794.5009, 861.5971, 932.2246, 1006.3835, 1084.0737, 1165.2954, 1250.0485, 1338.3329}, TalentGroup::Skill};
inline constexpr Param kSkillP3 = {{1.0919, 1.1738, 1.2557, 1.3649, 1.4468, 1.5287, 1.6379, 1.747, 1.8562, 1.9654, 2.0746, 2.1838, 2.3203, 2.4568, 2.5933}, TalentGroup::Skill};
inline constexpr Param kBurstP1 = {{0.1042, 0.112, 0.1198, 0.1302, 0.138, 0.1458, 0.1562, 0.1667, 0.1771, 0.1875, 0.1979, 0.2083, 0.2213, 0.2344, 0.2474}, TalentGroup::Burst};
inline constexpr Param kBurstP2 = {{0.0081, 0.0087, 0.0093, 0.0101, 0.0107, 0.0113, 0.0121, 0.0129, 0.0137, 0.0145, 0.0154, 0.0162, 0.0172, 0.0182, 0.0192}, TalentGroup::Burst};
inline constexpr Param kBurstP3 = {{77.0374, 84.7422, 93.0891, 102.078, 111.709, 121.9821, 132.8972, 144.4545, 156.6537, 169.4951, 182.9785, 197.104, 211.8715, 227.2811, 243.3328}, TalentGroup::Burst};
// This table, kBurstP5 and kBurstP9 appear in no row: garment_bonus returns a pointer to one of
// them when after_q is set. They belong to the burst talent, so the addition to a normal attack
// grows with the burst. With a healing bonus of 0.25, the second passive adds 0.15 * 0.25 =
// 0.0375, giving 0.0859 of Max HP at level 1.
inline constexpr Param kBurstP4 = {{0.0484, 0.052, 0.0557, 0.0605, 0.0641, 0.0678, 0.0726, 0.0774, 0.0823, 0.0871, 0.092, 0.0968, 0.1029, 0.1089, 0.115}, TalentGroup::Burst};
inline constexpr Param kBurstP5 = {{0.0678, 0.0728, 0.0779, 0.0847, 0.0898, 0.0949, 0.1016, 0.1084, 0.1152, 0.122, 0.1287, 0.1355, 0.144, 0.1525, 0.1609}, TalentGroup::Burst};
// Added to E1, which garment_bonus finds by Id. Its skill type ElementalSkill then keeps the
// second passive's part away from it.
inline constexpr Param kBurstP9 = {{0.071, 0.0763, 0.0816, 0.0887, 0.094, 0.0993, 0.1064, 0.1135, 0.1206, 0.1277, 0.1348, 0.1419, 0.1508, 0.1597, 0.1685}, TalentGroup::Burst};

// Entry positions, named by their identifiers.
enum class Id : int {
    // Positions in kRows, starting at 0; E1 is index 8, after EHeal1. A shift would hand kBurstP9
    // to the wrong entry.
    Normal1,
    Normal2,
    Normal3,
    Charged,
    Plunging1,
    Plunging2,
    Plunging3,
    EHeal1,
    E1,
    Q1,
    QHeal1,
};

// Both heals carry NoneType, so garment_bonus matches them neither by skill type nor by Id and
// they get no addition from it. Plunging attacks fall through to nullptr in the same way.
// HitKind::Heal marks the two rows as healing.
inline constexpr EntryRow kRows[] = {
    {Element::Hydro, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {Element::Hydro, SkillType::NormalAttack, {atk(kNormalP2)}},  // Normal2
    {Element::Hydro, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal3
    {Element::Hydro, SkillType::ChargedAttack, {atk(kNormalP4)}},  // Charged
    {Element::Hydro, SkillType::PlungingAttackInAction, {atk(kNormalP6)}},  // Plunging1
    {Element::Hydro, SkillType::PlungingAttackOnGround, {atk(kNormalP7)}},  // Plunging2
    {Element::Hydro, SkillType::PlungingAttackOnGround, {atk(kNormalP8)}},  // Plunging3
    {Element::Hydro, SkillType::NoneType, {hp(kSkillP1), flat(kSkillP2)}, HitKind::Heal},  // EHeal1
    {Element::Hydro, SkillType::ElementalSkill, {atk(kSkillP3)}},  // E1
    {Element::Hydro, SkillType::ElementalBurst, {hp(kBurstP1)}},  // Q1
    {Element::Hydro, SkillType::NoneType, {hp(kBurstP2), flat(kBurstP3)}, HitKind::Heal},  // QHeal1
};

// Fails to compile when a row is added or dropped without changing the number; the matching
// enumerator must be edited separately.
static_assert(std::size(kRows) == 11);

}  // namespace zelo::sangonomiya_kokomi
