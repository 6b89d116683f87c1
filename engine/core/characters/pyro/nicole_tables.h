// Nicole: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/pyro_hydro/gen_tables.py; the behaviour lives in nicole.cpp.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::nicole {

using namespace ::zelo::rows;

inline constexpr Param kNormalP1 = {{0.3518, 0.3782, 0.4046, 0.4397, 0.4661, 0.4925, 0.5277, 0.5629, 0.598, 0.6332, 0.6684, 0.7036, 0.7476, 0.7915, 0.8355}, TalentGroup::Normal};
inline constexpr Param kNormalP2 = {{0.2963, 0.3186, 0.3408, 0.3704, 0.3926, 0.4149, 0.4445, 0.4741, 0.5038, 0.5334, 0.563, 0.5927, 0.6297, 0.6668, 0.7038}, TalentGroup::Normal};
inline constexpr Param kNormalP3 = {{0.4619, 0.4965, 0.5312, 0.5774, 0.612, 0.6466, 0.6928, 0.739, 0.7852, 0.8314, 0.8776, 0.9238, 0.9815, 1.0392, 1.097}, TalentGroup::Normal};
inline constexpr Param kNormalP4 = {{1.1232, 1.2074, 1.2917, 1.404, 1.4882, 1.5725, 1.6848, 1.7971, 1.9094, 2.0218, 2.1341, 2.2464, 2.3868, 2.5272, 2.6676}, TalentGroup::Normal};
inline constexpr Param kNormalP6 = {{0.5683, 0.6145, 0.6608, 0.7269, 0.7731, 0.826, 0.8987, 0.9714, 1.0441, 1.1234, 1.2027, 1.282, 1.3612, 1.4405, 1.5198}, TalentGroup::Normal};
inline constexpr Param kNormalP7 = {{1.1363, 1.2288, 1.3213, 1.4535, 1.5459, 1.6517, 1.797, 1.9423, 2.0877, 2.2462, 2.4048, 2.5634, 2.7219, 2.8805, 3.039}, TalentGroup::Normal};
inline constexpr Param kNormalP8 = {{1.4193, 1.5349, 1.6504, 1.8154, 1.931, 2.063, 2.2445, 2.4261, 2.6076, 2.8057, 3.0037, 3.2018, 3.3998, 3.5979, 3.7959}, TalentGroup::Normal};
inline constexpr Param kSkillP1 = {{1.384, 1.4878, 1.5916, 1.73, 1.8338, 1.9376, 2.076, 2.2144, 2.3528, 2.4912, 2.6296, 2.768, 2.941, 3.114, 3.287}, TalentGroup::Skill};
// The ATK part of EShield, added to the flat part in kSkillP3. At skill level 1 with 2000 ATK the
// two make 4423.6 + 1386.6697 = 5810.2697.
inline constexpr Param kSkillP2 = {{2.2118, 2.3777, 2.5436, 2.7648, 2.9307, 3.0966, 3.3178, 3.5389, 3.7601, 3.9813, 4.2025, 4.4237, 4.7002, 4.9766, 5.2531}, TalentGroup::Skill};
// Absolute amounts, not ratios: the row passes them through flat(), so no stat multiplies them.
// Using atk() here would scale them by thousands.
inline constexpr Param kSkillP3 = {{1386.6697, 1525.356, 1675.5994, 1837.4, 2010.7578, 2195.6729, 2392.145, 2600.1743, 2819.761, 3050.9045, 3293.6055, 3547.8638, 3813.679, 4091.0515, 4379.981}, TalentGroup::Skill};
// Share of her ATK that create_effect turns into flat ATK; no row uses it. It works as a pair with
// kSkillP6: at every level the cap is reached at 4000 ATK, such as 0.0825 * 4000 = 330 or 0.195 *
// 4000 = 780, so change both together.
inline constexpr Param kSkillP5 = {{0.0825, 0.09, 0.0975, 0.105, 0.1125, 0.12, 0.1275, 0.135, 0.1425, 0.15, 0.159, 0.168, 0.177, 0.186, 0.195}, TalentGroup::Skill};
// Upper limit in flat ATK for the kSkillP5 share, applied with std::min before the extra 300s of
// the second passive and second constellation, which can therefore go beyond it.
inline constexpr Param kSkillP6 = {{330, 360, 390, 420, 450, 480, 510, 540, 570, 600, 636, 672, 708, 744, 780}, TalentGroup::Skill};
inline constexpr Param kBurstP1 = {{3.168, 3.4056, 3.6432, 3.96, 4.1976, 4.4352, 4.752, 5.0688, 5.3856, 5.7024, 6.0192, 6.336, 6.732, 7.128, 7.524}, TalentGroup::Burst};
// Read at Nicole's burst level even when projection_atk supplies another member's ATK: at level
// 10, 1500 ATK there gives 1.8 * 1500 = 2700.
inline constexpr Param kBurstP2 = {{0.99, 1.08, 1.17, 1.26, 1.35, 1.44, 1.53, 1.62, 1.71, 1.8, 1.908, 2.016, 2.124, 2.232, 2.34}, TalentGroup::Burst};

// Entry positions, named by their identifiers.
enum class Id : int {
    Normal1,
    Normal2,
    Normal3,
    Charged,
    Plunging1,
    Plunging2,
    Plunging3,
    E1,
    EShield,
    Q1,
    // damage_entry singles out this position and QC1 by name. For a positive projection_atk it
    // reads only the first term of the row, so a second term on either row would be lost on that
    // path.
    Q2,
    QC1,
};

// Row n belongs to the Id with value n, and damage_entry relies on this when it casts the index to
// Id. The Pyro on Q2 and QC1 is only nominal, as projection_element sets the element there and
// falls back to Pyro. QC1 has a constant 6 instead of a table, so no talent level changes it.
inline constexpr EntryRow kRows[] = {
    {Element::Pyro, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {Element::Pyro, SkillType::NormalAttack, {atk(kNormalP2)}},  // Normal2
    {Element::Pyro, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal3
    {Element::Pyro, SkillType::ChargedAttack, {atk(kNormalP4)}},  // Charged
    {Element::Pyro, SkillType::PlungingAttackInAction, {atk(kNormalP6)}},  // Plunging1
    {Element::Pyro, SkillType::PlungingAttackOnGround, {atk(kNormalP7)}},  // Plunging2
    {Element::Pyro, SkillType::PlungingAttackOnGround, {atk(kNormalP8)}},  // Plunging3
    {Element::Pyro, SkillType::ElementalSkill, {atk(kSkillP1)}},  // E1
    {Element::Pyro, SkillType::NoneType, {atk(kSkillP2), flat(kSkillP3)}, HitKind::Shield},  // EShield
    {Element::Pyro, SkillType::ElementalBurst, {atk(kBurstP1)}},  // Q1
    {Element::Pyro, SkillType::NoneType, {atk(kBurstP2)}},  // Q2
    {Element::Pyro, SkillType::NoneType, {atk_const(6)}},  // QC1
};

// Checks the count alone. Exchanging the Q2 and QC1 rows would pass, yet swap a multiplier that
// grows with level for the fixed 6.
static_assert(std::size(kRows) == 12);

}  // namespace zelo::nicole
