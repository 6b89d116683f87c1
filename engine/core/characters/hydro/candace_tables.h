// Candace: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/pyro_hydro/gen_tables.py; the behaviour lives in candace.cpp.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::candace {

using namespace ::zelo::rows;

// These tables supply two consumers in candace.cpp: damage_entry picks a row by index and applies
// it, then reads kBurstP3 directly when the crown option is on. The rows therefore hold the state
// without the crown, and the change of element happens afterwards on the returned hit. Reordering
// the rows changes which entry an index means.
inline constexpr Param kNormalP1 = {{0.608, 0.6575, 0.707, 0.7777, 0.8272, 0.8838, 0.9615, 1.0393, 1.1171, 1.2019, 1.2867, 1.3716, 1.4564, 1.5413, 1.6261}, TalentGroup::Normal};
inline constexpr Param kNormalP2 = {{0.6115, 0.6612, 0.711, 0.7821, 0.8319, 0.8888, 0.967, 1.0452, 1.1234, 1.2087, 1.294, 1.3793, 1.4647, 1.55, 1.6353}, TalentGroup::Normal};
// The third attack is split into two rows, 0.3549 + 0.4337 = 0.7886 in the first column, and the
// crown bonus is applied to each part separately.
inline constexpr Param kNormalP3 = {{0.3549, 0.3838, 0.4127, 0.4539, 0.4828, 0.5158, 0.5612, 0.6066, 0.652, 0.7015, 0.751, 0.8005, 0.8501, 0.8996, 0.9491}, TalentGroup::Normal};
inline constexpr Param kNormalP4 = {{0.4337, 0.469, 0.5044, 0.5548, 0.5901, 0.6304, 0.6859, 0.7414, 0.7969, 0.8574, 0.9179, 0.9784, 1.039, 1.0995, 1.16}, TalentGroup::Normal};
inline constexpr Param kNormalP5 = {{0.9494, 1.0267, 1.104, 1.2144, 1.2917, 1.38, 1.5014, 1.6229, 1.7443, 1.8768, 2.0093, 2.1418, 2.2742, 2.4067, 2.5392}, TalentGroup::Normal};
inline constexpr Param kNormalP6 = {{1.2418, 1.3429, 1.444, 1.5884, 1.6895, 1.805, 1.9638, 2.1227, 2.2815, 2.4548, 2.6281, 2.8014, 2.9746, 3.1479, 3.3212}, TalentGroup::Normal};
inline constexpr Param kNormalP8 = {{0.6393, 0.6914, 0.7434, 0.8177, 0.8698, 0.9293, 1.011, 1.0928, 1.1746, 1.2638, 1.353, 1.4422, 1.5314, 1.6206, 1.7098}, TalentGroup::Normal};
inline constexpr Param kNormalP9 = {{1.2784, 1.3824, 1.4865, 1.6351, 1.7392, 1.8581, 2.0216, 2.1851, 2.3486, 2.527, 2.7054, 2.8838, 3.0622, 3.2405, 3.4189}, TalentGroup::Normal};
inline constexpr Param kNormalP10 = {{1.5968, 1.7267, 1.8567, 2.0424, 2.1723, 2.3209, 2.5251, 2.7293, 2.9336, 3.1564, 3.3792, 3.602, 3.8248, 4.0476, 4.2704}, TalentGroup::Normal};
// Skill and burst rows scale on max HP, which makes the ratios look small: 0.12 of 30000 max HP is
// 3600.
inline constexpr Param kSkillP3 = {{0.12, 0.129, 0.138, 0.15, 0.159, 0.168, 0.18, 0.192, 0.204, 0.216, 0.228, 0.24, 0.255, 0.27, 0.285}, TalentGroup::Skill};
inline constexpr Param kSkillP4 = {{0.1904, 0.2047, 0.219, 0.238, 0.2523, 0.2666, 0.2856, 0.3046, 0.3237, 0.3427, 0.3618, 0.3808, 0.4046, 0.4284, 0.4522}, TalentGroup::Skill};
inline constexpr Param kBurstP1 = {{0.0661, 0.0711, 0.076, 0.0826, 0.0876, 0.0925, 0.0992, 0.1058, 0.1124, 0.119, 0.1256, 0.1322, 0.1405, 0.1487, 0.157}, TalentGroup::Burst};
// No row uses this table; it is the crown's damage bonus. It is the same in every column but stays
// a full table because value() looks it up like the others. With the second passive and 30000 max
// HP the bonus becomes 0.2 + 0.005 * 30 = 0.35.
inline constexpr Param kBurstP3 = {{0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2}, TalentGroup::Burst};
// Equal to kBurstP1 in every column, yet kept apart because Q1 and Q2 are separate entries;
// changing one leaves the other as it is.
inline constexpr Param kBurstP4 = {{0.0661, 0.0711, 0.076, 0.0826, 0.0876, 0.0925, 0.0992, 0.1058, 0.1124, 0.119, 0.1256, 0.1322, 0.1405, 0.1487, 0.157}, TalentGroup::Burst};

// Entry positions, named by their identifiers.
enum class Id : int {
    // Numbering starts at 0 and follows kRows, so Q2 is 12.
    Normal1,
    Normal2,
    Normal31,
    Normal32,
    Normal4,
    Charged,
    Plunging1,
    Plunging2,
    Plunging3,
    E1,
    E2,
    Q1,
    Q2,
};

// The skill type decides what the crown touches: only the five NormalAttack rows turn Hydro, while
// charged and plunging rows stay Physical.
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
    {Element::Hydro, SkillType::ElementalSkill, {hp(kSkillP3)}},  // E1
    {Element::Hydro, SkillType::ElementalSkill, {hp(kSkillP4)}},  // E2
    {Element::Hydro, SkillType::ElementalBurst, {hp(kBurstP1)}},  // Q1
    {Element::Hydro, SkillType::ElementalBurst, {hp(kBurstP4)}},  // Q2
};

// Compares the length with a literal, not with Id, so a new entry needs the enum, the rows and
// this number changed.
static_assert(std::size(kRows) == 13);

}  // namespace zelo::candace
