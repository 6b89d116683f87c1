// Thoma: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/pyro_hydro/gen_tables.py; the behaviour lives in thoma.cpp.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::thoma {

using namespace ::zelo::rows;

// Supplies the numbers behind Thoma's 12 damage entries. An entry index picks a row of kRows,
// whose element, skill type and ATK term are handed to apply_row in thoma.cpp; the same index,
// cast to Id, then decides whether the Max HP term is added. Id and kRows must therefore agree
// position by position, or that term would land on another hit.
inline constexpr Param kNormalP1 = {{0.4439, 0.4801, 0.5162, 0.5678, 0.604, 0.6453, 0.702, 0.7588, 0.8156, 0.8775, 0.9395, 1.0014, 1.0634, 1.1253, 1.1873}, TalentGroup::Normal};
inline constexpr Param kNormalP2 = {{0.4363, 0.4718, 0.5073, 0.558, 0.5935, 0.6341, 0.6899, 0.7457, 0.8015, 0.8624, 0.9233, 0.9842, 1.045, 1.1059, 1.1668}, TalentGroup::Normal};
// Feeds two rows, Normal3 with one use and Normal3Times2 with a count of 2: 0.2679 and 0.5358 at
// the first level. A change here moves both.
inline constexpr Param kNormalP3 = {{0.2679, 0.2897, 0.3115, 0.3427, 0.3645, 0.3894, 0.4236, 0.4579, 0.4922, 0.5296, 0.5669, 0.6043, 0.6417, 0.6791, 0.7165}, TalentGroup::Normal};
inline constexpr Param kNormalP4 = {{0.6736, 0.7284, 0.7832, 0.8615, 0.9163, 0.979, 1.0652, 1.1513, 1.2375, 1.3314, 1.4254, 1.5194, 1.6134, 1.7074, 1.8014}, TalentGroup::Normal};
inline constexpr Param kNormalP5 = {{1.1275, 1.2192, 1.311, 1.4421, 1.5339, 1.6388, 1.783, 1.9272, 2.0714, 2.2287, 2.386, 2.5433, 2.7007, 2.858, 3.0153}, TalentGroup::Normal};
inline constexpr Param kNormalP7 = {{0.6393, 0.6914, 0.7434, 0.8177, 0.8698, 0.9293, 1.011, 1.0928, 1.1746, 1.2638, 1.353, 1.4422, 1.5314, 1.6206, 1.7098}, TalentGroup::Normal};
inline constexpr Param kNormalP8 = {{1.2784, 1.3824, 1.4865, 1.6351, 1.7392, 1.8581, 2.0216, 2.1851, 2.3486, 2.527, 2.7054, 2.8838, 3.0622, 3.2405, 3.4189}, TalentGroup::Normal};
inline constexpr Param kNormalP9 = {{1.5968, 1.7267, 1.8567, 2.0424, 2.1723, 2.3209, 2.5251, 2.7293, 2.9336, 3.1564, 3.3792, 3.602, 3.8248, 4.0476, 4.2704}, TalentGroup::Normal};
inline constexpr Param kSkillP1 = {{1.464, 1.5738, 1.6836, 1.83, 1.9398, 2.0496, 2.196, 2.3424, 2.4888, 2.6352, 2.7816, 2.928, 3.111, 3.294, 3.477}, TalentGroup::Skill};
inline constexpr Param kBurstP1 = {{0.88, 0.946, 1.012, 1.1, 1.166, 1.232, 1.32, 1.408, 1.496, 1.584, 1.672, 1.76, 1.87, 1.98, 2.09}, TalentGroup::Burst};
inline constexpr Param kBurstP2 = {{0.58, 0.6235, 0.667, 0.725, 0.7685, 0.812, 0.87, 0.928, 0.986, 1.044, 1.102, 1.16, 1.2325, 1.305, 1.3775}, TalentGroup::Burst};

// Entry positions, named by their identifiers.
enum class Id : int {
    Normal1,
    Normal2,
    Normal3,
    // A separate entry for the doubled hit, which puts Normal4 at position 4, not 3.
    Normal3Times2,
    Normal4,
    Charged,
    Plunging1,
    Plunging2,
    Plunging3,
    E1,
    Q1,
    // Position 11, the one entry that gets the 0.022 Max HP ratio when the second passive is
    // active: 20000 HP adds 440 on top of the kBurstP2 ATK term.
    Q2,
};

// Stays constexpr because the Params above are constant expressions, so they have to be declared
// before it.
inline constexpr EntryRow kRows[] = {
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP2)}},  // Normal2
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal3
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP3, 2)}},  // Normal3Times2
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP4)}},  // Normal4
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP5)}},  // Charged
    {Element::Physical, SkillType::PlungingAttackInAction, {atk(kNormalP7)}},  // Plunging1
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP8)}},  // Plunging2
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP9)}},  // Plunging3
    {Element::Pyro, SkillType::ElementalSkill, {atk(kSkillP1)}},  // E1
    {Element::Pyro, SkillType::ElementalBurst, {atk(kBurstP1)}},  // Q1
    {Element::Pyro, SkillType::ElementalBurst, {atk(kBurstP2)}},  // Q2
};

// Compares against a literal, not against Id, so a new enumerator without a row is not noticed
// here.
static_assert(std::size(kRows) == 12);

}  // namespace zelo::thoma
