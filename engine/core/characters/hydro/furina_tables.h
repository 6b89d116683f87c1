// Furina: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/pyro_hydro/gen_tables.py; the behaviour lives in furina.cpp.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::furina {

using namespace ::zelo::rows;

// Here the row order carries behaviour: furina.cpp casts the entry index to Id and uses the name
// to choose which hits get the Salon Member scaling and which are left out of the sixth
// constellation. Rows supply the base scaling and element, and damage_entry adds to the builder or
// overrides the element afterwards. If Id and kRows drift apart, those bonuses land on the wrong
// hits without a compile error.
inline constexpr Param kNormalP1 = {{0.4839, 0.5232, 0.5626, 0.6189, 0.6583, 0.7033, 0.7652, 0.8271, 0.889, 0.9565, 1.024, 1.0915, 1.159, 1.2265, 1.294}, TalentGroup::Normal};
inline constexpr Param kNormalP2 = {{0.4373, 0.4729, 0.5085, 0.5593, 0.5949, 0.6356, 0.6915, 0.7475, 0.8034, 0.8644, 0.9254, 0.9865, 1.0475, 1.1085, 1.1695}, TalentGroup::Normal};
inline constexpr Param kNormalP3 = {{0.5512, 0.5961, 0.6409, 0.705, 0.7499, 0.8012, 0.8717, 0.9422, 1.0127, 1.0896, 1.1665, 1.2434, 1.3203, 1.3972, 1.4741}, TalentGroup::Normal};
inline constexpr Param kNormalP4 = {{0.733, 0.7926, 0.8523, 0.9375, 0.9972, 1.0654, 1.1591, 1.2529, 1.3466, 1.4489, 1.5512, 1.6535, 1.7557, 1.858, 1.9603}, TalentGroup::Normal};
inline constexpr Param kNormalP5 = {{0.7422, 0.8026, 0.863, 0.9493, 1.0097, 1.0788, 1.1737, 1.2686, 1.3635, 1.4671, 1.5707, 1.6742, 1.7778, 1.8813, 1.9849}, TalentGroup::Normal};
inline constexpr Param kNormalP7 = {{0.6393, 0.6914, 0.7434, 0.8177, 0.8698, 0.9293, 1.011, 1.0928, 1.1746, 1.2638, 1.353, 1.4422, 1.5314, 1.6206, 1.7098}, TalentGroup::Normal};
inline constexpr Param kNormalP8 = {{1.2784, 1.3824, 1.4865, 1.6351, 1.7392, 1.8581, 2.0216, 2.1851, 2.3486, 2.527, 2.7054, 2.8838, 3.0622, 3.2405, 3.4189}, TalentGroup::Normal};
inline constexpr Param kNormalP9 = {{1.5968, 1.7267, 1.8567, 2.0424, 2.1723, 2.3209, 2.5251, 2.7293, 2.9336, 3.1564, 3.3792, 3.602, 3.8248, 4.0476, 4.2704}, TalentGroup::Normal};
// Grouped with the normal attack tables, so it follows that talent's level although its row is
// Hydro from the start.
inline constexpr Param kNormalP10 = {{0.0946, 0.1023, 0.11, 0.121, 0.1287, 0.1375, 0.1496, 0.1617, 0.1738, 0.187, 0.2002, 0.2134, 0.2266, 0.2398, 0.253}, TalentGroup::Normal};
inline constexpr Param kSkillP1 = {{0.0786, 0.0845, 0.0904, 0.0983, 0.1042, 0.1101, 0.118, 0.1258, 0.1337, 0.1416, 0.1494, 0.1573, 0.1671, 0.1769, 0.1868}, TalentGroup::Skill};
// This table and the next two belong to the Salon Members. At 40000 max HP the first column gives
// 2384, and four drained members raise it to 140%, or 3337.6. The second passive's bonus also
// reaches its cap of 0.28 at exactly 40000 max HP.
inline constexpr Param kSkillP3 = {{0.0596, 0.0641, 0.0685, 0.0745, 0.079, 0.0834, 0.0894, 0.0954, 0.1013, 0.1073, 0.1132, 0.1192, 0.1267, 0.1341, 0.1416}, TalentGroup::Skill};
inline constexpr Param kSkillP4 = {{0.0323, 0.0347, 0.0372, 0.0404, 0.0428, 0.0452, 0.0485, 0.0517, 0.0549, 0.0582, 0.0614, 0.0646, 0.0687, 0.0727, 0.0768}, TalentGroup::Skill};
inline constexpr Param kSkillP5 = {{0.0829, 0.0891, 0.0953, 0.1036, 0.1098, 0.116, 0.1243, 0.1326, 0.1409, 0.1492, 0.1575, 0.1658, 0.1761, 0.1865, 0.1968}, TalentGroup::Skill};
inline constexpr Param kSkillP9 = {{0.048, 0.0516, 0.0552, 0.06, 0.0636, 0.0672, 0.072, 0.0768, 0.0816, 0.0864, 0.0912, 0.096, 0.102, 0.108, 0.114}, TalentGroup::Skill};
// Flat healing added to the kSkillP9 share: 0.048 * 40000 + 462.2253 = 2382.2253 in the first
// column.
inline constexpr Param kSkillP10 = {{462.2253, 508.4543, 558.5356, 612.4694, 670.2556, 731.8942, 797.3852, 866.7286, 939.9245, 1016.9728, 1097.8734, 1182.6265, 1271.232, 1363.69, 1460.0002}, TalentGroup::Skill};
inline constexpr Param kBurstP1 = {{0.1141, 0.1226, 0.1312, 0.1426, 0.1511, 0.1597, 0.1711, 0.1825, 0.1939, 0.2053, 0.2167, 0.2281, 0.2424, 0.2566, 0.2709}, TalentGroup::Burst};

// Entry positions, named by their identifiers.
enum class Id : int {
    Normal1,
    Normal2,
    Normal3,
    Normal4,
    Charged,
    // Named in furina.cpp: with the sixth constellation active this hit can take the 0.18 HP ratio
    // but not the further 0.25 for Pneuma.
    Plunging1,
    Plunging2,
    Plunging3,
    // Shares the NormalAttack type with Normal1 to Normal4, so the type alone cannot tell it
    // apart; furina.cpp excludes it from the sixth constellation by this name.
    A1,
    E1,
    // E2 to E4 are the names salon_member() tests. E1 is a skill hit as well but gets neither the
    // drain scaling nor the second passive.
    E2,
    E3,
    E4,
    EHeal1,
    Q1,
};

// The Physical element on the first eight rows is a starting value, which the sixth constellation
// can replace with Hydro.
inline constexpr EntryRow kRows[] = {
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP2)}},  // Normal2
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal3
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP4)}},  // Normal4
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP5)}},  // Charged
    {Element::Physical, SkillType::PlungingAttackInAction, {atk(kNormalP7)}},  // Plunging1
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP8)}},  // Plunging2
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP9)}},  // Plunging3
    {Element::Hydro, SkillType::NormalAttack, {atk(kNormalP10)}},  // A1
    {Element::Hydro, SkillType::ElementalSkill, {hp(kSkillP1)}},  // E1
    {Element::Hydro, SkillType::ElementalSkill, {hp(kSkillP3)}},  // E2
    {Element::Hydro, SkillType::ElementalSkill, {hp(kSkillP4)}},  // E3
    {Element::Hydro, SkillType::ElementalSkill, {hp(kSkillP5)}},  // E4
    {Element::Hydro, SkillType::NoneType, {hp(kSkillP9), flat(kSkillP10)}, HitKind::Heal},  // EHeal1
    {Element::Hydro, SkillType::ElementalBurst, {hp(kBurstP1)}},  // Q1
};

// Guards the length only; the match between each row and its Id has to be checked by eye.
static_assert(std::size(kRows) == 15);

}  // namespace zelo::furina
