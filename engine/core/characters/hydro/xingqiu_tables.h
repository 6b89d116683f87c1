// Xingqiu: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/pyro_hydro/gen_tables.py; the behaviour lives in xingqiu.cpp.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::xingqiu {

using namespace ::zelo::rows;

// Fractions of ATK by talent level; the first column gives 46.61%. Rows may read an array more
// than once, so a changed value here can move several entries.
inline constexpr Param kNormalP1 = {{0.4661, 0.5041, 0.542, 0.5962, 0.6341, 0.6775, 0.7371, 0.7967, 0.8564, 0.9214, 0.9959, 1.0836, 1.1712, 1.2588, 1.3545}, TalentGroup::Normal};
inline constexpr Param kNormalP2 = {{0.4764, 0.5152, 0.554, 0.6094, 0.6482, 0.6925, 0.7534, 0.8144, 0.8753, 0.9418, 1.018, 1.1076, 1.1971, 1.2867, 1.3844}, TalentGroup::Normal};
// Equal to kNormalP4 in every column, yet both are kept because each stands for its own term. Both
// are read twice: alone by Normal31 and Normal32, and added in Normal3, where the first column
// gives 0.2855 + 0.2855 = 0.571.
inline constexpr Param kNormalP3 = {{0.2855, 0.3088, 0.332, 0.3652, 0.3884, 0.415, 0.4515, 0.488, 0.5246, 0.5644, 0.6101, 0.6637, 0.7174, 0.7711, 0.8297}, TalentGroup::Normal};
inline constexpr Param kNormalP4 = {{0.2855, 0.3088, 0.332, 0.3652, 0.3884, 0.415, 0.4515, 0.488, 0.5246, 0.5644, 0.6101, 0.6637, 0.7174, 0.7711, 0.8297}, TalentGroup::Normal};
// Feeds Normal4, not Normal5: since the third attack takes two parameters, the numbers run one
// ahead from here.
inline constexpr Param kNormalP5 = {{0.5599, 0.6054, 0.651, 0.7161, 0.7617, 0.8138, 0.8854, 0.957, 1.0286, 1.1067, 1.1962, 1.3015, 1.4067, 1.512, 1.6268}, TalentGroup::Normal};
// Paired with kNormalP7 in the same way: Normal51 and Normal52 take one each and Normal5 takes the
// sum, 0.7172 in the first column.
inline constexpr Param kNormalP6 = {{0.3586, 0.3878, 0.417, 0.4587, 0.4879, 0.5213, 0.5671, 0.613, 0.6589, 0.7089, 0.7662, 0.8337, 0.9011, 0.9685, 1.0421}, TalentGroup::Normal};
inline constexpr Param kNormalP7 = {{0.3586, 0.3878, 0.417, 0.4587, 0.4879, 0.5213, 0.5671, 0.613, 0.6589, 0.7089, 0.7662, 0.8337, 0.9011, 0.9685, 1.0421}, TalentGroup::Normal};
// Charged11 reads this one and Charged12 reads kNormalP9. Charged adds them: 0.473 + 0.5616 =
// 1.0346 in the first column.
inline constexpr Param kNormalP8 = {{0.473, 0.5115, 0.55, 0.605, 0.6435, 0.6875, 0.748, 0.8085, 0.869, 0.935, 1.0106, 1.0996, 1.1885, 1.2774, 1.3745}, TalentGroup::Normal};
inline constexpr Param kNormalP9 = {{0.5616, 0.6073, 0.653, 0.7183, 0.764, 0.8163, 0.8881, 0.9599, 1.0317, 1.1101, 1.1999, 1.3055, 1.4111, 1.5167, 1.6318}, TalentGroup::Normal};
// Numbering goes from 9 to 11 because the names keep the parameter's own number; the plunge rows
// refer to 11, 12 and 13.
inline constexpr Param kNormalP11 = {{0.6393, 0.6914, 0.7434, 0.8177, 0.8698, 0.9293, 1.011, 1.0928, 1.1746, 1.2638, 1.353, 1.4422, 1.5314, 1.6206, 1.7098}, TalentGroup::Normal};
inline constexpr Param kNormalP12 = {{1.2784, 1.3824, 1.4865, 1.6351, 1.7392, 1.8581, 2.0216, 2.1851, 2.3486, 2.527, 2.7054, 2.8838, 3.0622, 3.2405, 3.4189}, TalentGroup::Normal};
inline constexpr Param kNormalP13 = {{1.5968, 1.7267, 1.8567, 2.0424, 2.1723, 2.3209, 2.5251, 2.7293, 2.9336, 3.1564, 3.3792, 3.602, 3.8248, 4.0476, 4.2704}, TalentGroup::Normal};
// The two skill parameters have rows E11 and E12 but no summed row, unlike Normal3, Normal5 and
// Charged. The total must be added outside the table: 1.68 + 1.912 = 3.592 in the first column.
inline constexpr Param kSkillP1 = {{1.68, 1.806, 1.932, 2.1, 2.226, 2.352, 2.52, 2.688, 2.856, 3.024, 3.192, 3.36, 3.57, 3.78, 3.99}, TalentGroup::Skill};
inline constexpr Param kSkillP2 = {{1.912, 2.0554, 2.1988, 2.39, 2.5334, 2.6768, 2.868, 3.0592, 3.2504, 3.4416, 3.6328, 3.824, 4.063, 4.302, 4.541}, TalentGroup::Skill};
inline constexpr Param kBurstP1 = {{0.5427, 0.5834, 0.6241, 0.6784, 0.7191, 0.7598, 0.8141, 0.8684, 0.9226, 0.9769, 1.0312, 1.0854, 1.1533, 1.2211, 1.289}, TalentGroup::Burst};

// Entry positions, named by their identifiers.
enum class Id : int {
    // The value is the row index, counted from 0, that damage_entry passes to row_at, so order
    // matters here and in kRows alike.
    Normal1,
    Normal2,
    Normal31,
    Normal32,
    // Position 4 is the sum of positions 2 and 3. Adding all three would count the same attack
    // twice; the same goes for Normal5 at 8 and Charged at 11.
    Normal3,
    Normal4,
    Normal51,
    Normal52,
    Normal5,
    Charged11,
    Charged12,
    Charged,
    Plunging1,
    Plunging2,
    Plunging3,
    E11,
    // Reads its own parameter, kSkillP2, and is not a scaled copy of E11.
    E12,
    Q1,
};

// Terms inside one row's braces are added, which is how Normal3, Normal5 and Charged get their
// totals. The skill type also steers damage_entry: its fourth-constellation bonus of 0.5 goes to
// ElementalSkill rows, so E11 and E12 get it and Q1 does not. Retyping a row changes who receives
// it.
inline constexpr EntryRow kRows[] = {
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP2)}},  // Normal2
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal31
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP4)}},  // Normal32
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP3), atk(kNormalP4)}},  // Normal3
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP5)}},  // Normal4
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP6)}},  // Normal51
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP7)}},  // Normal52
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP6), atk(kNormalP7)}},  // Normal5
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP8)}},  // Charged11
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP9)}},  // Charged12
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP8), atk(kNormalP9)}},  // Charged
    {Element::Physical, SkillType::PlungingAttackInAction, {atk(kNormalP11)}},  // Plunging1
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP12)}},  // Plunging2
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP13)}},  // Plunging3
    {Element::Hydro, SkillType::ElementalSkill, {atk(kSkillP1)}},  // E11
    {Element::Hydro, SkillType::ElementalSkill, {atk(kSkillP2)}},  // E12
    {Element::Hydro, SkillType::ElementalBurst, {atk(kBurstP1)}},  // Q1
};

// Catches a forgotten or extra row at build time, but not a wrong order or a wrong parameter in a
// row.
static_assert(std::size(kRows) == 18);

}  // namespace zelo::xingqiu
