// Durin: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/pyro_hydro/gen_tables.py; the behaviour lives in durin.cpp.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::durin {

using namespace ::zelo::rows;

// One value per talent level, level 1 first: at level 10 this gives 0.9024, so 2000 ATK makes
// 1804.8 before bonuses. The steps are uneven (0.0371 from level 2 to 3, then 0.0531), so a level
// has to be looked up, not interpolated. The group after the values names the talent whose level
// picks the column.
inline constexpr Param kNormalP1 = {{0.4565, 0.4937, 0.5308, 0.5839, 0.6211, 0.6635, 0.7219, 0.7803, 0.8387, 0.9024, 0.9661, 1.0298, 1.0935, 1.1572, 1.2209}, TalentGroup::Normal};
inline constexpr Param kNormalP2 = {{0.41, 0.4434, 0.4768, 0.5245, 0.5579, 0.596, 0.6484, 0.7009, 0.7533, 0.8106, 0.8678, 0.925, 0.9822, 1.0394, 1.0966}, TalentGroup::Normal};
// Holds the same 15 values as kNormalP4, but Normal31 and Normal32 each read their own table, so
// changing one leaves the other hit as it was.
inline constexpr Param kNormalP3 = {{0.2916, 0.3154, 0.3391, 0.373, 0.3967, 0.4239, 0.4612, 0.4985, 0.5358, 0.5765, 0.6171, 0.6578, 0.6985, 0.7392, 0.7799}, TalentGroup::Normal};
inline constexpr Param kNormalP4 = {{0.2916, 0.3154, 0.3391, 0.373, 0.3967, 0.4239, 0.4612, 0.4985, 0.5358, 0.5765, 0.6171, 0.6578, 0.6985, 0.7392, 0.7799}, TalentGroup::Normal};
inline constexpr Param kNormalP5 = {{0.7115, 0.7694, 0.8274, 0.9101, 0.968, 1.0342, 1.1252, 1.2162, 1.3072, 1.4065, 1.5058, 1.6051, 1.7043, 1.8036, 1.9029}, TalentGroup::Normal};
inline constexpr Param kNormalP6 = {{1.1343, 1.2267, 1.319, 1.4509, 1.5432, 1.6488, 1.7938, 1.9389, 2.084, 2.2423, 2.4006, 2.5589, 2.7171, 2.8754, 3.0337}, TalentGroup::Normal};
// The suffix is not an entry position: 8 follows 6 here, and this table feeds Plunging1 at
// position 6. Go through kRows to find which entry uses a table.
inline constexpr Param kNormalP8 = {{0.6393, 0.6914, 0.7434, 0.8177, 0.8698, 0.9293, 1.011, 1.0928, 1.1746, 1.2638, 1.353, 1.4422, 1.5314, 1.6206, 1.7098}, TalentGroup::Normal};
inline constexpr Param kNormalP9 = {{1.2784, 1.3824, 1.4865, 1.6351, 1.7392, 1.8581, 2.0216, 2.1851, 2.3486, 2.527, 2.7054, 2.8838, 3.0622, 3.2405, 3.4189}, TalentGroup::Normal};
inline constexpr Param kNormalP10 = {{1.5968, 1.7267, 1.8567, 2.0424, 2.1723, 2.3209, 2.5251, 2.7293, 2.9336, 3.1564, 3.3792, 3.602, 3.8248, 4.0476, 4.2704}, TalentGroup::Normal};
// From here the column follows the skill's level, not the normal attack's. With normal attacks at
// 1 and the skill at 10, E1 reads 1.9008 while Normal1 stays at 0.4565.
inline constexpr Param kSkillP1 = {{1.056, 1.1352, 1.2144, 1.32, 1.3992, 1.4784, 1.584, 1.6896, 1.7952, 1.9008, 2.0064, 2.112, 2.244, 2.376, 2.508}, TalentGroup::Skill};
inline constexpr Param kSkillP2 = {{0.7224, 0.7766, 0.8308, 0.903, 0.9572, 1.0114, 1.0836, 1.1558, 1.2281, 1.3003, 1.3726, 1.4448, 1.5351, 1.6254, 1.7157}, TalentGroup::Skill};
inline constexpr Param kSkillP3 = {{0.532, 0.5719, 0.6118, 0.665, 0.7049, 0.7448, 0.798, 0.8512, 0.9044, 0.9576, 1.0108, 1.064, 1.1305, 1.197, 1.2635}, TalentGroup::Skill};
inline constexpr Param kSkillP4 = {{0.6464, 0.6949, 0.7434, 0.808, 0.8565, 0.905, 0.9696, 1.0342, 1.0989, 1.1635, 1.2282, 1.2928, 1.3736, 1.4544, 1.5352}, TalentGroup::Skill};
inline constexpr Param kBurstP1 = {{1.1896, 1.2788, 1.368, 1.487, 1.5762, 1.6654, 1.7844, 1.9034, 2.0223, 2.1413, 2.2602, 2.3792, 2.5279, 2.6766, 2.8253}, TalentGroup::Burst};
inline constexpr Param kBurstP2 = {{0.964, 1.0363, 1.1086, 1.205, 1.2773, 1.3496, 1.446, 1.5424, 1.6388, 1.7352, 1.8316, 1.928, 2.0485, 2.169, 2.2895}, TalentGroup::Burst};
// Equal to kBurstP6 at all 15 levels. Q13 reads this one and Q23 the other, so a change meant for
// both has to be made twice.
inline constexpr Param kBurstP3 = {{1.1184, 1.2023, 1.2862, 1.398, 1.4819, 1.5658, 1.6776, 1.7894, 1.9013, 2.0131, 2.125, 2.2368, 2.3766, 2.5164, 2.6562}, TalentGroup::Burst};
inline constexpr Param kBurstP4 = {{1.2544, 1.3485, 1.4426, 1.568, 1.6621, 1.7562, 1.8816, 2.007, 2.1325, 2.2579, 2.3834, 2.5088, 2.6656, 2.8224, 2.9792}, TalentGroup::Burst};
inline constexpr Param kBurstP5 = {{1.0176, 1.0939, 1.1702, 1.272, 1.3483, 1.4246, 1.5264, 1.6282, 1.7299, 1.8317, 1.9334, 2.0352, 2.1624, 2.2896, 2.4168}, TalentGroup::Burst};
inline constexpr Param kBurstP6 = {{1.1184, 1.2023, 1.2862, 1.398, 1.4819, 1.5658, 1.6776, 1.7894, 1.9013, 2.0131, 2.125, 2.2368, 2.3766, 2.5164, 2.6562}, TalentGroup::Burst};
inline constexpr Param kBurstP7 = {{0.9464, 1.0174, 1.0884, 1.183, 1.254, 1.325, 1.4196, 1.5142, 1.6089, 1.7035, 1.7982, 1.8928, 2.0111, 2.1294, 2.2477}, TalentGroup::Burst};
inline constexpr Param kBurstP8 = {{1.2984, 1.3958, 1.4932, 1.623, 1.7204, 1.8178, 1.9476, 2.0774, 2.2073, 2.3371, 2.467, 2.5968, 2.7591, 2.9214, 3.0837}, TalentGroup::Burst};

// Entry positions, named by their identifiers.
enum class Id : int {
    // Counting starts at 0 and no enumerator sets its own value, so inserting or moving a name
    // shifts every later one. The rows in kRows have to move with it.
    Normal1,
    Normal2,
    // The third normal attack fills two positions, 2 and 3, which puts Normal4 at 4. Each of the
    // two is a separate entry with 0.2916 at level 1; together they make 0.5832 of ATK.
    Normal31,
    Normal32,
    Normal4,
    Charged,
    Plunging1,
    Plunging2,
    Plunging3,
    // Position 9 is the first Pyro row; the nine before it are Physical.
    E1,
    E21,
    E22,
    E23,
    Q11,
    Q12,
    Q13,
    // Position 16, whose row reads kBurstP4. The Q2x names therefore start at the fourth burst
    // table, after the three used by Q11 to Q13.
    Q21,
    Q22,
    Q23,
    Q3,
    Q4,
};

// Indexed by the integer value of Id, so the order is part of the data: Id::E21 is 10 and must
// find the row with kSkillP2. The names at the line ends are only comments, and two swapped rows
// would still compile while giving each entry the other's multiplier.
inline constexpr EntryRow kRows[] = {
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP2)}},  // Normal2
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal31
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP4)}},  // Normal32
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP5)}},  // Normal4
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP6)}},  // Charged
    {Element::Physical, SkillType::PlungingAttackInAction, {atk(kNormalP8)}},  // Plunging1
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP9)}},  // Plunging2
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP10)}},  // Plunging3
    {Element::Pyro, SkillType::ElementalSkill, {atk(kSkillP1)}},  // E1
    {Element::Pyro, SkillType::ElementalSkill, {atk(kSkillP2)}},  // E21
    {Element::Pyro, SkillType::ElementalSkill, {atk(kSkillP3)}},  // E22
    {Element::Pyro, SkillType::ElementalSkill, {atk(kSkillP4)}},  // E23
    {Element::Pyro, SkillType::ElementalBurst, {atk(kBurstP1)}},  // Q11
    {Element::Pyro, SkillType::ElementalBurst, {atk(kBurstP2)}},  // Q12
    {Element::Pyro, SkillType::ElementalBurst, {atk(kBurstP3)}},  // Q13
    {Element::Pyro, SkillType::ElementalBurst, {atk(kBurstP4)}},  // Q21
    {Element::Pyro, SkillType::ElementalBurst, {atk(kBurstP5)}},  // Q22
    {Element::Pyro, SkillType::ElementalBurst, {atk(kBurstP6)}},  // Q23
    {Element::Pyro, SkillType::ElementalBurst, {atk(kBurstP7)}},  // Q3
    {Element::Pyro, SkillType::ElementalBurst, {atk(kBurstP8)}},  // Q4
};

// The array takes its length from its initialiser, so this stops the build when a row is dropped
// or added. It compares with a plain number, not with Id, and does not see order: a new entry
// needs an enumerator, a row and a new count here.
static_assert(std::size(kRows) == 21);

}  // namespace zelo::durin
