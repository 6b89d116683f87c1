// Nilou: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/pyro_hydro/gen_tables.py; the behaviour lives in nilou.cpp.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::nilou {

using namespace ::zelo::rows;

// These tables share the namespace zelo::nilou with bountiful_core_bonus from nilou.h, and
// nilou.cpp includes both headers, so a new name here must not clash with one there.
inline constexpr Param kNormalP1 = {{0.5031, 0.544, 0.585, 0.6435, 0.6844, 0.7312, 0.7956, 0.8599, 0.9243, 0.9944, 1.0646, 1.1348, 1.205, 1.2752, 1.3454}, TalentGroup::Normal};
inline constexpr Param kNormalP2 = {{0.4544, 0.4914, 0.5284, 0.5812, 0.6182, 0.6605, 0.7186, 0.7767, 0.8348, 0.8982, 0.9616, 1.025, 1.0884, 1.1518, 1.2152}, TalentGroup::Normal};
inline constexpr Param kNormalP3 = {{0.7035, 0.7608, 0.8181, 0.8999, 0.9571, 1.0226, 1.1126, 1.2026, 1.2926, 1.3907, 1.4889, 1.5871, 1.6852, 1.7834, 1.8816}, TalentGroup::Normal};
inline constexpr Param kNormalP4 = {{0.5022, 0.5431, 0.584, 0.6424, 0.6833, 0.73, 0.7942, 0.8585, 0.9227, 0.9928, 1.0629, 1.133, 1.203, 1.2731, 1.3432}, TalentGroup::Normal};
inline constexpr Param kNormalP5 = {{0.5444, 0.5887, 0.633, 0.6963, 0.7406, 0.7913, 0.8609, 0.9305, 1.0001, 1.0761, 1.1521, 1.228, 1.304, 1.3799, 1.4559}, TalentGroup::Normal};
inline constexpr Param kNormalP7 = {{0.6393, 0.6914, 0.7434, 0.8177, 0.8698, 0.9293, 1.011, 1.0928, 1.1746, 1.2638, 1.353, 1.4422, 1.5314, 1.6206, 1.7098}, TalentGroup::Normal};
inline constexpr Param kNormalP8 = {{1.2784, 1.3824, 1.4865, 1.6351, 1.7392, 1.8581, 2.0216, 2.1851, 2.3486, 2.527, 2.7054, 2.8838, 3.0622, 3.2405, 3.4189}, TalentGroup::Normal};
inline constexpr Param kNormalP9 = {{1.5968, 1.7267, 1.8567, 2.0424, 2.1723, 2.3209, 2.5251, 2.7293, 2.9336, 3.1564, 3.3792, 3.602, 3.8248, 4.0476, 4.2704}, TalentGroup::Normal};
// The seven skill tables and both burst tables are shares of Max HP, which explains their small
// size. At level 1 and 40000 Max HP, this one yields 0.0334 * 40000 = 1336 before bonuses.
inline constexpr Param kSkillP1 = {{0.0334, 0.0359, 0.0384, 0.0417, 0.0442, 0.0467, 0.0501, 0.0534, 0.0568, 0.0601, 0.0634, 0.0668, 0.071, 0.0751, 0.0793}, TalentGroup::Skill};
inline constexpr Param kSkillP2 = {{0.0326, 0.0351, 0.0375, 0.0408, 0.0432, 0.0457, 0.0489, 0.0522, 0.0555, 0.0587, 0.062, 0.0652, 0.0693, 0.0734, 0.0775}, TalentGroup::Skill};
inline constexpr Param kSkillP3 = {{0.0396, 0.0426, 0.0455, 0.0495, 0.0525, 0.0554, 0.0594, 0.0634, 0.0673, 0.0713, 0.0752, 0.0792, 0.0842, 0.0891, 0.0941}, TalentGroup::Skill};
// Used by E41, the one skill entry that the first constellation raises. Its 0.65 is a damage bonus
// added by damage_entry and is not part of these values.
inline constexpr Param kSkillP4 = {{0.0717, 0.0771, 0.0824, 0.0896, 0.095, 0.1004, 0.1075, 0.1147, 0.1219, 0.129, 0.1362, 0.1434, 0.1523, 0.1613, 0.1703}, TalentGroup::Skill};
inline constexpr Param kSkillP5 = {{0.0506, 0.0544, 0.0582, 0.0633, 0.0671, 0.0709, 0.0759, 0.081, 0.086, 0.0911, 0.0962, 0.1012, 0.1076, 0.1139, 0.1202}, TalentGroup::Skill};
// Feeds E21, and kSkillP7 feeds E31, so the table numbers don't run in step with the entries: E22
// and E32 take kSkillP2 and kSkillP3. Pairing them by number would give E21 0.0326 instead of
// 0.0455 at level 1.
inline constexpr Param kSkillP6 = {{0.0455, 0.0489, 0.0524, 0.0569, 0.0603, 0.0637, 0.0683, 0.0728, 0.0774, 0.0819, 0.0865, 0.0911, 0.0967, 0.1024, 0.1081}, TalentGroup::Skill};
inline constexpr Param kSkillP7 = {{0.0514, 0.0553, 0.0592, 0.0643, 0.0682, 0.072, 0.0772, 0.0823, 0.0875, 0.0926, 0.0977, 0.1029, 0.1093, 0.1158, 0.1222}, TalentGroup::Skill};
inline constexpr Param kBurstP1 = {{0.1843, 0.1981, 0.212, 0.2304, 0.2442, 0.258, 0.2765, 0.2949, 0.3133, 0.3318, 0.3502, 0.3686, 0.3917, 0.4147, 0.4378}, TalentGroup::Burst};
inline constexpr Param kBurstP2 = {{0.2253, 0.2422, 0.2591, 0.2816, 0.2985, 0.3154, 0.3379, 0.3604, 0.383, 0.4055, 0.428, 0.4506, 0.4787, 0.5069, 0.535}, TalentGroup::Burst};

// Entry positions, named by their identifiers.
enum class Id : int {
    // The value of an enumerator is its row index, from Normal1 = 0 to Q2 = 16. Names such as E21
    // are labels and carry no number of their own: E21 is index 9.
    Normal1,
    Normal2,
    Normal3,
    Charged11,
    Charged12,
    Plunging1,
    Plunging2,
    Plunging3,
    E1,
    E21,
    E22,
    E31,
    E32,
    // Index 13. damage_entry compares against this Id alone, so E42, though of the same skill
    // type, stays without the first constellation's bonus.
    E41,
    E42,
    Q1,
    Q2,
};

// The first eight rows are Physical and go by ATK, the last nine are Hydro and go by Max HP. The
// SkillType matters to damage_entry too: the fourth constellation looks for ElementalBurst, so it
// reaches Q1 and Q2 without naming them, and would reach a further burst row as well.
inline constexpr EntryRow kRows[] = {
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP2)}},  // Normal2
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal3
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP4)}},  // Charged11
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP5)}},  // Charged12
    {Element::Physical, SkillType::PlungingAttackInAction, {atk(kNormalP7)}},  // Plunging1
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP8)}},  // Plunging2
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP9)}},  // Plunging3
    {Element::Hydro, SkillType::ElementalSkill, {hp(kSkillP1)}},  // E1
    {Element::Hydro, SkillType::ElementalSkill, {hp(kSkillP6)}},  // E21
    {Element::Hydro, SkillType::ElementalSkill, {hp(kSkillP2)}},  // E22
    {Element::Hydro, SkillType::ElementalSkill, {hp(kSkillP7)}},  // E31
    {Element::Hydro, SkillType::ElementalSkill, {hp(kSkillP3)}},  // E32
    {Element::Hydro, SkillType::ElementalSkill, {hp(kSkillP4)}},  // E41
    {Element::Hydro, SkillType::ElementalSkill, {hp(kSkillP5)}},  // E42
    {Element::Hydro, SkillType::ElementalBurst, {hp(kBurstP1)}},  // Q1
    {Element::Hydro, SkillType::ElementalBurst, {hp(kBurstP2)}},  // Q2
};

// Compares the count alone. Since damage_entry finds E41 by position, the order of rows and
// enumerators has to be kept equal by hand.
static_assert(std::size(kRows) == 17);

}  // namespace zelo::nilou
