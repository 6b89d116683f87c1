// Aino: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/pyro_hydro/gen_tables.py; the behaviour lives in aino.cpp.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::aino {

using namespace ::zelo::rows;

inline constexpr Param kNormalP1 = {{0.665, 0.7191, 0.7732, 0.8506, 0.9047, 0.9666, 1.0516, 1.1367, 1.2217, 1.3145, 1.4073, 1.5001, 1.5929, 1.6857, 1.7785}, TalentGroup::Normal};
inline constexpr Param kNormalP2 = {{0.6619, 0.7158, 0.7697, 0.8466, 0.9005, 0.9621, 1.0468, 1.1314, 1.2161, 1.3084, 1.4008, 1.4932, 1.5855, 1.6779, 1.7702}, TalentGroup::Normal};
// Shared by Normal31 and Normal32, two hits with equal multipliers, so one edit here changes both
// rows.
inline constexpr Param kNormalP3 = {{0.4922, 0.5322, 0.5723, 0.6295, 0.6696, 0.7154, 0.7783, 0.8413, 0.9042, 0.9729, 1.0416, 1.1102, 1.1789, 1.2476, 1.3163}, TalentGroup::Normal};
inline constexpr Param kNormalP4 = {{0.6252, 0.6761, 0.727, 0.7997, 0.8506, 0.9088, 0.9887, 1.0687, 1.1487, 1.2359, 1.3231, 1.4104, 1.4976, 1.5849, 1.6721}, TalentGroup::Normal};
inline constexpr Param kNormalP5 = {{1.1309, 1.223, 1.315, 1.4465, 1.5386, 1.6438, 1.7884, 1.9331, 2.0777, 2.2355, 2.3933, 2.5511, 2.7089, 2.8667, 3.0245}, TalentGroup::Normal};
// The suffix jumps from 5 to 8, and the plunging rows take 8, 9 and 10 in that order.
inline constexpr Param kNormalP8 = {{0.7459, 0.8066, 0.8673, 0.954, 1.0147, 1.0841, 1.1795, 1.2749, 1.3703, 1.4744, 1.5785, 1.6826, 1.7866, 1.8907, 1.9948}, TalentGroup::Normal};
inline constexpr Param kNormalP9 = {{1.4914, 1.6128, 1.7342, 1.9077, 2.0291, 2.1678, 2.3586, 2.5493, 2.7401, 2.9482, 3.1563, 3.3644, 3.5725, 3.7806, 3.9887}, TalentGroup::Normal};
inline constexpr Param kNormalP10 = {{1.8629, 2.0145, 2.1662, 2.3828, 2.5344, 2.7077, 2.946, 3.1842, 3.4225, 3.6825, 3.9424, 4.2023, 4.4623, 4.7222, 4.9821}, TalentGroup::Normal};
inline constexpr Param kSkillP1 = {{0.656, 0.7052, 0.7544, 0.82, 0.8692, 0.9184, 0.984, 1.0496, 1.1152, 1.1808, 1.2464, 1.312, 1.394, 1.476, 1.558}, TalentGroup::Skill};
inline constexpr Param kSkillP2 = {{1.888, 2.0296, 2.1712, 2.36, 2.5016, 2.6432, 2.832, 3.0208, 3.2096, 3.3984, 3.5872, 3.776, 4.012, 4.248, 4.484}, TalentGroup::Skill};
// Used by Q1 alone; the other burst row, Q_C2, has fixed ratios and doesn't grow with the talent
// level.
inline constexpr Param kBurstP1 = {{0.2011, 0.2162, 0.2313, 0.2514, 0.2665, 0.2816, 0.3017, 0.3218, 0.3419, 0.362, 0.3821, 0.4022, 0.4274, 0.4525, 0.4777}, TalentGroup::Burst};

// Entry positions, named by their identifiers.
enum class Id : int {
    // Values run from 0 in the order of kRows, and row_at takes that position, so a new entry
    // needs its enumerator and its row at the same place.
    Normal1,
    Normal2,
    Normal31,
    Normal32,
    Charged1,
    Charged2,
    Plunging1,
    Plunging2,
    Plunging3,
    E1,
    E2,
    Q1,
    Q_C2,
};

// The last row scales on two attributes with constants: at 2,000 ATK and 800 mastery, 0.25 * 2,000
// + 1 * 800 = 1,300. The skill type matters beyond labelling, because damage_entry picks the
// second passive's bonus by ElementalBurst and not by index. Q1 and Q_C2 both get it, here half of
// 800, or 400, and a further row with that type would get it as well.
inline constexpr EntryRow kRows[] = {
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP2)}},  // Normal2
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal31
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal32
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP4)}},  // Charged1
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP5)}},  // Charged2
    {Element::Physical, SkillType::PlungingAttackInAction, {atk(kNormalP8)}},  // Plunging1
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP9)}},  // Plunging2
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP10)}},  // Plunging3
    {Element::Hydro, SkillType::ElementalSkill, {atk(kSkillP1)}},  // E1
    {Element::Hydro, SkillType::ElementalSkill, {atk(kSkillP2)}},  // E2
    {Element::Hydro, SkillType::ElementalBurst, {atk(kBurstP1)}},  // Q1
    {Element::Hydro, SkillType::ElementalBurst, {atk_const(0.25), em_const(1)}},  // Q_C2
};

// Q_C2 is 12, so 13 rows are expected. The check catches a missing or surplus row, but not a wrong
// order or an enumerator added without its row.
static_assert(std::size(kRows) == 13);

}  // namespace zelo::aino
