// KamisatoAyato: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/pyro_hydro/gen_tables.py; the behaviour lives in kamisato_ayato.cpp.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::kamisato_ayato {

using namespace ::zelo::rows;

// Holds fifteen fractions, one per talent level from 1 to 15, so 0.4496 means 44.96% at level 1.
// The group names the talent the table belongs to, which is separate from the SkillType of the row
// that uses it.
inline constexpr Param kNormalP1 = {{0.4496, 0.4862, 0.5228, 0.5751, 0.6117, 0.6535, 0.711, 0.7685, 0.826, 0.8888, 0.9515, 1.0143, 1.077, 1.1397, 1.2025}, TalentGroup::Normal};
inline constexpr Param kNormalP2 = {{0.4716, 0.51, 0.5483, 0.6032, 0.6416, 0.6854, 0.7457, 0.8061, 0.8664, 0.9322, 0.998, 1.0638, 1.1296, 1.1954, 1.2612}, TalentGroup::Normal};
inline constexpr Param kNormalP3 = {{0.5861, 0.6338, 0.6815, 0.7497, 0.7974, 0.8519, 0.9269, 1.0019, 1.0768, 1.1586, 1.2404, 1.3222, 1.404, 1.4858, 1.5675}, TalentGroup::Normal};
inline constexpr Param kNormalP4 = {{0.2945, 0.3185, 0.3424, 0.3767, 0.4006, 0.428, 0.4657, 0.5034, 0.541, 0.5821, 0.6232, 0.6643, 0.7054, 0.7465, 0.7876}, TalentGroup::Normal};
inline constexpr Param kNormalP5 = {{0.756, 0.8176, 0.8791, 0.967, 1.0286, 1.0989, 1.1956, 1.2923, 1.389, 1.4945, 1.6, 1.7055, 1.811, 1.9165, 2.022}, TalentGroup::Normal};
inline constexpr Param kNormalP6 = {{1.2953, 1.4007, 1.5062, 1.6568, 1.7622, 1.8827, 2.0484, 2.2141, 2.3797, 2.5605, 2.7412, 2.9219, 3.1027, 3.2834, 3.4642}, TalentGroup::Normal};
inline constexpr Param kNormalP8 = {{0.6393, 0.6914, 0.7434, 0.8177, 0.8698, 0.9293, 1.011, 1.0928, 1.1746, 1.2638, 1.353, 1.4422, 1.5314, 1.6206, 1.7098}, TalentGroup::Normal};
inline constexpr Param kNormalP9 = {{1.2784, 1.3824, 1.4865, 1.6351, 1.7392, 1.8581, 2.0216, 2.1851, 2.3486, 2.527, 2.7054, 2.8838, 3.0622, 3.2405, 3.4189}, TalentGroup::Normal};
inline constexpr Param kNormalP10 = {{1.5968, 1.7267, 1.8567, 2.0424, 2.1723, 2.3209, 2.5251, 2.7293, 2.9336, 3.1564, 3.3792, 3.602, 3.8248, 4.0476, 4.2704}, TalentGroup::Normal};
// This table and the next two belong to the skill talent, though their rows ENormal1 to ENormal3
// count as normal attacks. The slashes therefore grow with the skill while still matching the
// NormalAttack test for the in_q bonus in damage_entry.
inline constexpr Param kSkillP1 = {{0.5289, 0.572, 0.615, 0.6765, 0.7196, 0.7688, 0.8364, 0.9041, 0.9717, 1.0455, 1.1193, 1.1931, 1.2669, 1.3407, 1.4145}, TalentGroup::Skill};
inline constexpr Param kSkillP2 = {{0.5891, 0.6371, 0.685, 0.7535, 0.8015, 0.8563, 0.9316, 1.007, 1.0823, 1.1645, 1.2467, 1.3289, 1.4111, 1.4933, 1.5755}, TalentGroup::Skill};
inline constexpr Param kSkillP3 = {{0.6493, 0.7022, 0.755, 0.8305, 0.8834, 0.9438, 1.0268, 1.1099, 1.1929, 1.2835, 1.3741, 1.4647, 1.5553, 1.6459, 1.7365}, TalentGroup::Skill};
// Max HP share for one stack, which no row lists: damage_entry multiplies it by the clamped stack
// count and adds it to the three slashes only. At level 10, 4 stacks give 4 * 0.0111 = 0.0444 of
// Max HP and 5 stacks give 0.0555.
inline constexpr Param kSkillP5 = {{0.0056, 0.0061, 0.0065, 0.0072, 0.0076, 0.0082, 0.0089, 0.0096, 0.0103, 0.0111, 0.0119, 0.0127, 0.0134, 0.0142, 0.015}, TalentGroup::Skill};
inline constexpr Param kSkillP6 = {{1.0148, 1.0974, 1.18, 1.298, 1.3806, 1.475, 1.6048, 1.7346, 1.8644, 2.006, 2.1476, 2.2892, 2.4308, 2.5724, 2.714}, TalentGroup::Skill};
inline constexpr Param kBurstP1 = {{0.6646, 0.7144, 0.7642, 0.8307, 0.8805, 0.9304, 0.9968, 1.0633, 1.1298, 1.1962, 1.2627, 1.3291, 1.4122, 1.4953, 1.5783}, TalentGroup::Burst};
// A damage bonus, not a multiplier on a stat, so it stays out of kRows. It stops growing at level
// 10, where it reaches 0.2. With in_q set, damage_entry gives it to each row typed NormalAttack,
// the physical ones included, but not to charged or plunging attacks.
inline constexpr Param kBurstP2 = {{0.11, 0.12, 0.13, 0.14, 0.15, 0.16, 0.17, 0.18, 0.19, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2}, TalentGroup::Burst};

// Entry positions, named by their identifiers.
enum class Id : int {
    // An Id is the row's index in kRows, because damage_entry casts the index straight to Id.
    // Counting from Normal1 = 0, ENormal1 is 9 and Q1 is 13, so a new entry needs its enumerator
    // and its row at the same position.
    Normal1,
    Normal2,
    Normal3,
    Normal4Div2,
    Normal5,
    Charged1,
    Plunging1,
    Plunging2,
    Plunging3,
    ENormal1,
    ENormal2,
    ENormal3,
    E4,
    Q1,
};

// The trailing names must follow the order of Id. Moving a row without its enumerator would, for
// example, give the stack bonus of the slashes to another hit.
inline constexpr EntryRow kRows[] = {
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP2)}},  // Normal2
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal3
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP4)}},  // Normal4Div2
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP5)}},  // Normal5
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP6)}},  // Charged1
    {Element::Physical, SkillType::PlungingAttackInAction, {atk(kNormalP8)}},  // Plunging1
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP9)}},  // Plunging2
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP10)}},  // Plunging3
    {Element::Hydro, SkillType::NormalAttack, {atk(kSkillP1)}},  // ENormal1
    {Element::Hydro, SkillType::NormalAttack, {atk(kSkillP2)}},  // ENormal2
    {Element::Hydro, SkillType::NormalAttack, {atk(kSkillP3)}},  // ENormal3
    {Element::Hydro, SkillType::ElementalSkill, {atk(kSkillP6)}},  // E4
    {Element::Hydro, SkillType::ElementalBurst, {atk(kBurstP1)}},  // Q1
};

// Checks the number of rows only; neither their order nor the enumerators take part.
static_assert(std::size(kRows) == 14);

}  // namespace zelo::kamisato_ayato
