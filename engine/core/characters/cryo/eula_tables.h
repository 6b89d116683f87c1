// Eula: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows, in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/electro_cryo/data/gen_entries.py; edit the behaviour in
// eula.cpp, not here.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::eula {

using namespace zelo::rows;

// Starts the ATK shares that damage_entry in eula.cpp reads through row_at and apply_row. That
// function fetches the talent levels once and hands them over whole, so the TalentGroup stored
// with each table is what selects the normal, skill or burst level.
inline constexpr Param kNormalP1 = {{0.8973, 0.9704, 1.0434, 1.1477, 1.2208, 1.3043, 1.419, 1.5338, 1.6486, 1.7738, 1.9172, 2.086, 2.2547, 2.4234, 2.6075}, TalentGroup::Normal};
inline constexpr Param kNormalP2 = {{0.9355, 1.0117, 1.0878, 1.1966, 1.2727, 1.3598, 1.4794, 1.5991, 1.7187, 1.8493, 1.9988, 2.1747, 2.3506, 2.5265, 2.7184}, TalentGroup::Normal};
// Serves two entries, Normal31 and Normal32, with the same share. An edit here changes both hits,
// and together they deal 2 * 0.568 = 1.136 of ATK in the first column.
inline constexpr Param kNormalP3 = {{0.568, 0.6142, 0.6605, 0.7265, 0.7727, 0.8256, 0.8982, 0.9709, 1.0435, 1.1228, 1.2136, 1.3204, 1.4272, 1.534, 1.6505}, TalentGroup::Normal};
inline constexpr Param kNormalP4 = {{1.1264, 1.2181, 1.3098, 1.4408, 1.5325, 1.6373, 1.7813, 1.9254, 2.0695, 2.2267, 2.4068, 2.6186, 2.8303, 3.0421, 3.2732}, TalentGroup::Normal};
// Used by both Normal51 and Normal52, so the pair adds up to 2 * 0.7183 = 1.4366 of ATK in the
// first column.
inline constexpr Param kNormalP5 = {{0.7183, 0.7768, 0.8353, 0.9188, 0.9773, 1.0441, 1.136, 1.2279, 1.3197, 1.42, 1.5348, 1.6699, 1.8049, 1.94, 2.0874}, TalentGroup::Normal};
inline constexpr Param kNormalP6 = {{0.688, 0.744, 0.8, 0.88, 0.936, 1, 1.088, 1.176, 1.264, 1.36, 1.47, 1.5994, 1.7287, 1.8581, 1.9992}, TalentGroup::Normal};
inline constexpr Param kNormalP7 = {{1.244, 1.3452, 1.4465, 1.5912, 1.6924, 1.8081, 1.9672, 2.1264, 2.2855, 2.4591, 2.6579, 2.8918, 3.1257, 3.3596, 3.6148}, TalentGroup::Normal};
inline constexpr Param kNormalP10 = {{0.7459, 0.8066, 0.8673, 0.954, 1.0147, 1.0841, 1.1795, 1.2749, 1.3703, 1.4744, 1.5937, 1.7339, 1.8741, 2.0144, 2.1674}, TalentGroup::Normal};
inline constexpr Param kNormalP11 = {{1.4914, 1.6128, 1.7342, 1.9077, 2.0291, 2.1678, 2.3586, 2.5493, 2.7401, 2.9482, 3.1867, 3.4671, 3.7475, 4.0279, 4.3338}, TalentGroup::Normal};
inline constexpr Param kNormalP12 = {{1.8629, 2.0145, 2.1662, 2.3828, 2.5344, 2.7077, 2.946, 3.1842, 3.4225, 3.6825, 3.9803, 4.3306, 4.6808, 5.0311, 5.4132}, TalentGroup::Normal};
inline constexpr Param kSkillP1 = {{1.464, 1.5738, 1.6836, 1.83, 1.9398, 2.0496, 2.196, 2.3424, 2.4888, 2.6352, 2.7816, 2.928, 3.111, 3.294, 3.477}, TalentGroup::Skill};
// Has the same numbers as kBurstP1 but belongs to the skill group. Keep both: with a skill level
// of 1 and a burst level of 10, E2 uses 2.456 while Q1 uses 4.4208.
inline constexpr Param kSkillP2 = {{2.456, 2.6402, 2.8244, 3.07, 3.2542, 3.4384, 3.684, 3.9296, 4.1752, 4.4208, 4.6664, 4.912, 5.219, 5.526, 5.833}, TalentGroup::Skill};
inline constexpr Param kSkillP3 = {{0.96, 1.032, 1.104, 1.2, 1.272, 1.344, 1.44, 1.536, 1.632, 1.728, 1.824, 1.92, 2.04, 2.16, 2.28}, TalentGroup::Skill};
inline constexpr Param kSkillP4 = {{0.16, 0.17, 0.18, 0.19, 0.2, 0.21, 0.22, 0.23, 0.24, 0.25, 0.25, 0.25, 0.25, 0.25, 0.25}, TalentGroup::Skill};
inline constexpr Param kSkillP5 = {{0.16, 0.17, 0.18, 0.19, 0.2, 0.21, 0.22, 0.23, 0.24, 0.25, 0.25, 0.25, 0.25, 0.25, 0.25}, TalentGroup::Skill};
inline constexpr Param kBurstP1 = {{2.456, 2.6402, 2.8244, 3.07, 3.2542, 3.4384, 3.684, 3.9296, 4.1752, 4.4208, 4.6664, 4.912, 5.219, 5.526, 5.833}, TalentGroup::Burst};
// Is the base share of two rows: QLightfall takes it whole and EShatteredLightfall takes half. An
// edit here moves both.
inline constexpr Param kBurstP2 = {{3.6705, 3.9692, 4.268, 4.6948, 4.9936, 5.335, 5.8045, 6.274, 6.7434, 7.2556, 7.8425, 8.5326, 9.2227, 9.9129, 10.6657}, TalentGroup::Burst};
// Is the share added per stack, so it has no row of its own; damage_entry multiplies it by
// lightfall_stack, clamped to 0..30, and adds it to QLightfall only. In the first column, 30
// stacks add 30 * 0.7499 = 22.497, which with the base 3.6705 makes 26.1675 of ATK.
inline constexpr Param kBurstP3 = {{0.7499, 0.811, 0.872, 0.9592, 1.0202, 1.09, 1.1859, 1.2818, 1.3778, 1.4824, 1.6023, 1.7433, 1.8843, 2.0253, 2.1791}, TalentGroup::Burst};

// The values index kRows, and damage_entry also compares the incoming index with QLightfall to
// decide whether stacks count. If that row moves without its enumerator, the stacks land on
// another hit.
enum Entry : int {
  Normal1 = 0,
  Normal2 = 1,
  Normal31 = 2,
  Normal32 = 3,
  Normal4 = 4,
  Normal51 = 5,
  Normal52 = 6,
  Charged1 = 7,
  Charged2 = 8,
  Plunging1 = 9,
  Plunging2 = 10,
  Plunging3 = 11,
  E1 = 12,
  E2 = 13,
  E3 = 14,
  EShatteredLightfall = 15,
  Q1 = 16,
  QLightfall = 17,
};

inline constexpr EntryRow kRows[] = {
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP1)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP2)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP3)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP3)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP4)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP5)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP5)}},
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP6)}},
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP7)}},
    {Element::Physical, SkillType::PlungingAttackInAction, {atk(kNormalP10)}},
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP11)}},
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP12)}},
    {Element::Cryo, SkillType::ElementalSkill, {atk(kSkillP1)}},
    {Element::Cryo, SkillType::ElementalSkill, {atk(kSkillP2)}},
    {Element::Cryo, SkillType::ElementalSkill, {atk(kSkillP3)}},
    {Element::Physical, SkillType::ElementalBurst, {atk(kBurstP2, 0.5)}},
    {Element::Cryo, SkillType::ElementalBurst, {atk(kBurstP1)}},
    {Element::Physical, SkillType::ElementalBurst, {atk(kBurstP2)}},
};
// The count is the last Entry value plus one, 17 + 1. Raise it together with a new enumerator and
// a new row.
static_assert(std::size(kRows) == 18);

}  // namespace zelo::eula
