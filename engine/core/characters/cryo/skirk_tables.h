// Skirk: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows, in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/electro_cryo/data/gen_entries.py; edit the behaviour in
// skirk.cpp, not here.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::skirk {

using namespace zelo::rows;

// Supplies Skirk's multipliers in two ways. Most arrays reach a hit through kRows, while kBurstP3
// to kBurstP7 are read directly by damage_entry in skirk.cpp as extra terms for certain entries.
// Each array holds 15 values indexed from 0, which is why damage_entry caps the raised skill level
// at 14. Entry gives the row positions, and skirk.cpp also tests these values to decide which hits
// receive the extra terms.
inline constexpr Param kNormalP1 = {{0.5452, 0.5896, 0.634, 0.6974, 0.7418, 0.7925, 0.8622, 0.932, 1.0017, 1.0778, 1.1539, 1.23, 1.306, 1.3821, 1.4582}, TalentGroup::Normal};
inline constexpr Param kNormalP2 = {{0.4979, 0.5385, 0.579, 0.6369, 0.6774, 0.7238, 0.7874, 0.8511, 0.9148, 0.9843, 1.0538, 1.1233, 1.1927, 1.2622, 1.3317}, TalentGroup::Normal};
// Same values as kNormalP3; both are terms of the single entry Normal3, which makes 0.6409 +
// 0.6409 = 1.2818 of ATK at index 9.
inline constexpr Param kNormalP3 = {{0.3242, 0.3506, 0.377, 0.4147, 0.4411, 0.4713, 0.5127, 0.5542, 0.5957, 0.6409, 0.6861, 0.7314, 0.7766, 0.8219, 0.8671}, TalentGroup::Normal};
inline constexpr Param kNormalP4 = {{0.3242, 0.3506, 0.377, 0.4147, 0.4411, 0.4713, 0.5127, 0.5542, 0.5957, 0.6409, 0.6861, 0.7314, 0.7766, 0.8219, 0.8671}, TalentGroup::Normal};
inline constexpr Param kNormalP5 = {{0.608, 0.6575, 0.707, 0.7777, 0.8272, 0.8838, 0.9615, 1.0393, 1.1171, 1.2019, 1.2867, 1.3716, 1.4564, 1.5413, 1.6261}, TalentGroup::Normal};
inline constexpr Param kNormalP6 = {{0.829, 0.8965, 0.964, 1.0604, 1.1279, 1.205, 1.311, 1.4171, 1.5231, 1.6388, 1.7545, 1.8702, 1.9858, 2.1015, 2.2172}, TalentGroup::Normal};
inline constexpr Param kNormalP7 = {{0.6682, 0.7226, 0.777, 0.8547, 0.9091, 0.9713, 1.0567, 1.1422, 1.2277, 1.3209, 1.4141, 1.5074, 1.6006, 1.6939, 1.7871}, TalentGroup::Normal};
inline constexpr Param kNormalP9 = {{0.6393, 0.6914, 0.7434, 0.8177, 0.8698, 0.9293, 1.011, 1.0928, 1.1746, 1.2638, 1.353, 1.4422, 1.5314, 1.6206, 1.7098}, TalentGroup::Normal};
inline constexpr Param kNormalP10 = {{1.2784, 1.3824, 1.4865, 1.6351, 1.7392, 1.8581, 2.0216, 2.1851, 2.3486, 2.527, 2.7054, 2.8838, 3.0622, 3.2405, 3.4189}, TalentGroup::Normal};
inline constexpr Param kNormalP11 = {{1.5968, 1.7267, 1.8567, 2.0424, 2.1723, 2.3209, 2.5251, 2.7293, 2.9336, 3.1564, 3.3792, 3.602, 3.8248, 4.0476, 4.2704}, TalentGroup::Normal};
// The skill tag makes this array follow the skill level even though its hit counts as a normal
// attack. With the party bonus in UserValue1, index 9 becomes 10 and Skill1 goes from 2.6256 to
// 2.8109 of ATK; at index 14 the cap leaves it unchanged.
inline constexpr Param kSkillP1 = {{1.3282, 1.4364, 1.5445, 1.6989, 1.807, 1.9306, 2.1005, 2.2704, 2.4403, 2.6256, 2.8109, 2.9963, 3.1816, 3.3669, 3.5523}, TalentGroup::Skill};
inline constexpr Param kSkillP2 = {{1.198, 1.2955, 1.393, 1.5323, 1.6298, 1.7413, 1.8945, 2.0477, 2.201, 2.3681, 2.5353, 2.7025, 2.8696, 3.0368, 3.2039}, TalentGroup::Skill};
inline constexpr Param kSkillP3 = {{0.7572, 0.8189, 0.8805, 0.9686, 1.0302, 1.1006, 1.1975, 1.2943, 1.3912, 1.4969, 1.6025, 1.7082, 1.8138, 1.9195, 2.0252}, TalentGroup::Skill};
inline constexpr Param kSkillP4 = {{0.7572, 0.8189, 0.8805, 0.9686, 1.0302, 1.1006, 1.1975, 1.2943, 1.3912, 1.4969, 1.6025, 1.7082, 1.8138, 1.9195, 2.0252}, TalentGroup::Skill};
inline constexpr Param kSkillP5 = {{0.8054, 0.8709, 0.9365, 1.0302, 1.0957, 1.1706, 1.2736, 1.3767, 1.4797, 1.5921, 1.7044, 1.8168, 1.9292, 2.0416, 2.154}, TalentGroup::Skill};
inline constexpr Param kSkillP6 = {{0.8054, 0.8709, 0.9365, 1.0302, 1.0957, 1.1706, 1.2736, 1.3767, 1.4797, 1.5921, 1.7044, 1.8168, 1.9292, 2.0416, 2.154}, TalentGroup::Skill};
inline constexpr Param kSkillP7 = {{1.9662, 2.1263, 2.2863, 2.515, 2.675, 2.8579, 3.1094, 3.3609, 3.6124, 3.8868, 4.1611, 4.4355, 4.7098, 4.9842, 5.2586}, TalentGroup::Skill};
// Used by SkillCharged, which also follows the raised skill level but lies outside the range that
// receives the rift and Death's Crossing terms.
inline constexpr Param kSkillP8 = {{0.4455, 0.4817, 0.518, 0.5698, 0.6061, 0.6475, 0.7045, 0.7615, 0.8184, 0.8806, 0.9428, 1.0049, 1.0671, 1.1292, 1.1914}, TalentGroup::Skill};
inline constexpr Param kBurstP1 = {{1.2276, 1.3197, 1.4117, 1.5345, 1.6266, 1.7186, 1.8414, 1.9642, 2.0869, 2.2097, 2.3324, 2.4552, 2.6087, 2.7621, 2.9156}, TalentGroup::Burst};
inline constexpr Param kBurstP2 = {{2.046, 2.1995, 2.3529, 2.5575, 2.711, 2.8644, 3.069, 3.2736, 3.4782, 3.6828, 3.8874, 4.092, 4.3478, 4.6035, 4.8593}, TalentGroup::Burst};
// ATK share per point of cunning_stacks above 50, not a hit of its own. Points are capped at 12,
// or 22 from constellation 2. At index 9, 60 stacks give 10 * 0.3478 = 3.478 of ATK added to
// either burst entry; 50 or fewer add nothing.
inline constexpr Param kBurstP3 = {{0.1932, 0.2077, 0.2222, 0.2415, 0.256, 0.2705, 0.2899, 0.3092, 0.3285, 0.3478, 0.3671, 0.3865, 0.4106, 0.4348, 0.4589}, TalentGroup::Burst};
// First of four bonus arrays that kRiftBonus picks by void_rift_count, from 0 to 3. Zero rifts
// still gives this one. At index 9 the four give 0.08, 0.12, 0.16 and 0.2. They apply only to
// Skill1 to Skill5 while seven_phase_mode is set, and they follow the burst level although those
// hits scale with the skill level.
inline constexpr Param kBurstP4 = {{0.035, 0.04, 0.045, 0.05, 0.055, 0.06, 0.065, 0.07, 0.075, 0.08, 0.085, 0.09, 0.095, 0.1, 0.105}, TalentGroup::Burst};
inline constexpr Param kBurstP5 = {{0.066, 0.072, 0.078, 0.084, 0.09, 0.096, 0.102, 0.108, 0.114, 0.12, 0.126, 0.132, 0.138, 0.144, 0.15}, TalentGroup::Burst};
inline constexpr Param kBurstP6 = {{0.088, 0.096, 0.104, 0.112, 0.12, 0.128, 0.136, 0.144, 0.152, 0.16, 0.168, 0.176, 0.184, 0.192, 0.2}, TalentGroup::Burst};
inline constexpr Param kBurstP7 = {{0.11, 0.12, 0.13, 0.14, 0.15, 0.16, 0.17, 0.18, 0.19, 0.2, 0.21, 0.22, 0.23, 0.24, 0.25}, TalentGroup::Burst};

// Skill1 to Skill5 must stay consecutive, because is_flash_normal tests them as a range. An
// unrelated entry placed between them would receive the flash bonuses, and a flash attack placed
// after SkillCharged would lose them. is_burst names its two entries one by one, so they need no
// such order.
enum Entry : int {
  Normal1 = 0,
  Normal2 = 1,
  Normal3 = 2,
  Normal4 = 3,
  Normal5 = 4,
  Charged = 5,
  Plunging1 = 6,
  Plunging2 = 7,
  Plunging3 = 8,
  Skill1 = 9,
  Skill2 = 10,
  Skill3 = 11,
  Skill4 = 12,
  Skill5 = 13,
  SkillCharged = 14,
  BurstSlash = 15,
  BurstFinalSlash = 16,
};

// Attack type and scaling talent are independent: rows 9 to 13 are NormalAttack and row 14 is
// ChargedAttack, yet all six read skill arrays. Changing their type to ElementalSkill would file
// the damage under the wrong attack type without changing the multiplier. Rows with two terms
// report the sum, so Skill4 at index 9 is 1.5921 + 1.5921 = 3.1842 of ATK.
inline constexpr EntryRow kRows[] = {
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP1)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP2)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP3), atk(kNormalP4)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP5)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP6)}},
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP7)}},
    {Element::Physical, SkillType::PlungingAttackInAction, {atk(kNormalP9)}},
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP10)}},
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP11)}},
    {Element::Cryo, SkillType::NormalAttack, {atk(kSkillP1)}},
    {Element::Cryo, SkillType::NormalAttack, {atk(kSkillP2)}},
    {Element::Cryo, SkillType::NormalAttack, {atk(kSkillP3), atk(kSkillP4)}},
    {Element::Cryo, SkillType::NormalAttack, {atk(kSkillP5), atk(kSkillP6)}},
    {Element::Cryo, SkillType::NormalAttack, {atk(kSkillP7)}},
    {Element::Cryo, SkillType::ChargedAttack, {atk(kSkillP8)}},
    {Element::Cryo, SkillType::ElementalBurst, {atk(kBurstP1)}},
    {Element::Cryo, SkillType::ElementalBurst, {atk(kBurstP2)}},
};
// Equals BurstFinalSlash + 1. The arrays for the extra burst terms have no rows, so adding one of
// those does not change this count.
static_assert(std::size(kRows) == 17);

}  // namespace zelo::skirk
