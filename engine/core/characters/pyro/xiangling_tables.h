// Xiangling: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/pyro_hydro/gen_tables.py; the behaviour lives in xiangling.cpp.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::xiangling {

using namespace ::zelo::rows;

// Describes Xiangling's 17 damage entries purely as data. The array kRows is passed as a template
// argument to plain_entry in xiangling.cpp, with no character-specific step after it, so what a
// row states is all that her own code contributes to a hit. Several entries reuse one Param to
// offer both a single hit and its total, which makes the rows differ in their terms and not in
// their numbers.
inline constexpr Param kNormalP1 = {{0.4205, 0.4548, 0.489, 0.5379, 0.5721, 0.6113, 0.665, 0.7188, 0.7726, 0.8313, 0.8985, 0.9776, 1.0567, 1.1358, 1.222}, TalentGroup::Normal};
inline constexpr Param kNormalP2 = {{0.4214, 0.4557, 0.49, 0.539, 0.5733, 0.6125, 0.6664, 0.7203, 0.7742, 0.833, 0.9004, 0.9796, 1.0588, 1.1381, 1.2245}, TalentGroup::Normal};
// Used four times across three rows: once in Normal31, once in Normal32 and twice in Normal3. At
// the first level that is 0.2606 for a single hit and 0.5212 for the pair.
inline constexpr Param kNormalP3 = {{0.2606, 0.2818, 0.303, 0.3333, 0.3545, 0.3788, 0.4121, 0.4454, 0.4787, 0.5151, 0.5568, 0.6058, 0.6548, 0.7037, 0.7572}, TalentGroup::Normal};
inline constexpr Param kNormalP4 = {{0.141, 0.1525, 0.164, 0.1804, 0.1919, 0.205, 0.223, 0.2411, 0.2591, 0.2788, 0.3014, 0.3279, 0.3544, 0.3809, 0.4098}, TalentGroup::Normal};
inline constexpr Param kNormalP5 = {{0.7104, 0.7682, 0.826, 0.9086, 0.9664, 1.0325, 1.1234, 1.2142, 1.3051, 1.4042, 1.5178, 1.6513, 1.7849, 1.9185, 2.0642}, TalentGroup::Normal};
// P1 to P6 climb faster in the last five columns than the plunging lists below. Here the step from
// column 9 to 10 is 0.1698 and from 11 to 12 it is 0.2288, while kNormalP8 keeps steps of 0.0892,
// so one list cannot be scaled to get another.
inline constexpr Param kNormalP6 = {{1.2169, 1.316, 1.415, 1.5565, 1.6556, 1.7688, 1.9244, 2.0801, 2.2357, 2.4055, 2.6001, 2.8289, 3.0577, 3.2865, 3.5361}, TalentGroup::Normal};
inline constexpr Param kNormalP8 = {{0.6393, 0.6914, 0.7434, 0.8177, 0.8698, 0.9293, 1.011, 1.0928, 1.1746, 1.2638, 1.353, 1.4422, 1.5314, 1.6206, 1.7098}, TalentGroup::Normal};
inline constexpr Param kNormalP9 = {{1.2784, 1.3824, 1.4865, 1.6351, 1.7392, 1.8581, 2.0216, 2.1851, 2.3486, 2.527, 2.7054, 2.8838, 3.0622, 3.2405, 3.4189}, TalentGroup::Normal};
inline constexpr Param kNormalP10 = {{1.5968, 1.7267, 1.8567, 2.0424, 2.1723, 2.3209, 2.5251, 2.7293, 2.9336, 3.1564, 3.3792, 3.602, 3.8248, 4.0476, 4.2704}, TalentGroup::Normal};
inline constexpr Param kSkillP1 = {{1.1128, 1.1963, 1.2797, 1.391, 1.4745, 1.5579, 1.6692, 1.7805, 1.8918, 2.003, 2.1143, 2.2256, 2.3647, 2.5038, 2.6429}, TalentGroup::Skill};
inline constexpr Param kBurstP1 = {{0.72, 0.774, 0.828, 0.9, 0.954, 1.008, 1.08, 1.152, 1.224, 1.296, 1.368, 1.44, 1.53, 1.62, 1.71}, TalentGroup::Burst};
inline constexpr Param kBurstP2 = {{0.88, 0.946, 1.012, 1.1, 1.166, 1.232, 1.32, 1.408, 1.496, 1.584, 1.672, 1.76, 1.87, 1.98, 2.09}, TalentGroup::Burst};
inline constexpr Param kBurstP3 = {{1.096, 1.1782, 1.2604, 1.37, 1.4522, 1.5344, 1.644, 1.7536, 1.8632, 1.9728, 2.0824, 2.192, 2.329, 2.466, 2.603}, TalentGroup::Burst};
inline constexpr Param kBurstP4 = {{1.12, 1.204, 1.288, 1.4, 1.484, 1.568, 1.68, 1.792, 1.904, 2.016, 2.128, 2.24, 2.38, 2.52, 2.66}, TalentGroup::Burst};

// Entry positions, named by their identifiers.
enum class Id : int {
    Normal1,
    Normal2,
    // Normal31 and Normal32 hold identical rows; they stay separate so that either half of the
    // third attack has its own index.
    Normal31,
    Normal32,
    Normal3,
    Normal4,
    // The count of 4 multiplies kNormalP4: 4 times 0.141 gives 0.564 at the first level, against
    // 0.141 for Normal4.
    Normal4Times4,
    Normal5,
    Charged,
    Plunging1,
    Plunging2,
    Plunging3,
    E1,
    Q1,
    Q2,
    Q3,
    Q4,
};

// Needs static storage and linkage to serve as a template argument, which inline constexpr at
// namespace scope gives it. Normal3 lists two terms where Normal4Times4 uses one term with a
// count.
inline constexpr EntryRow kRows[] = {
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP2)}},  // Normal2
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal31
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal32
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP3), atk(kNormalP3)}},  // Normal3
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP4)}},  // Normal4
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP4, 4)}},  // Normal4Times4
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP5)}},  // Normal5
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP6)}},  // Charged
    {Element::Physical, SkillType::PlungingAttackInAction, {atk(kNormalP8)}},  // Plunging1
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP9)}},  // Plunging2
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP10)}},  // Plunging3
    {Element::Pyro, SkillType::ElementalSkill, {atk(kSkillP1)}},  // E1
    {Element::Pyro, SkillType::ElementalBurst, {atk(kBurstP1)}},  // Q1
    {Element::Pyro, SkillType::ElementalBurst, {atk(kBurstP2)}},  // Q2
    {Element::Pyro, SkillType::ElementalBurst, {atk(kBurstP3)}},  // Q3
    {Element::Pyro, SkillType::ElementalBurst, {atk(kBurstP4)}},  // Q4
};

// The last enumerator, Q4, is 16, so 17 rows cover the positions from 0.
static_assert(std::size(kRows) == 17);

}  // namespace zelo::xiangling
