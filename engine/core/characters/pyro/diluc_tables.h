// Diluc: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/pyro_hydro/gen_tables.py; the behaviour lives in diluc.cpp.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::diluc {

using namespace ::zelo::rows;

inline constexpr Param kNormalP1 = {{0.897, 0.97, 1.043, 1.1473, 1.2203, 1.3038, 1.4185, 1.5332, 1.6479, 1.7731, 1.9165, 2.0852, 2.2538, 2.4225, 2.6065}, TalentGroup::Normal};
inline constexpr Param kNormalP2 = {{0.8763, 0.9477, 1.019, 1.1209, 1.1922, 1.2738, 1.3858, 1.4979, 1.61, 1.7323, 1.8724, 2.0372, 2.202, 2.3667, 2.5465}, TalentGroup::Normal};
inline constexpr Param kNormalP3 = {{0.9881, 1.0686, 1.149, 1.2639, 1.3443, 1.4363, 1.5626, 1.689, 1.8154, 1.9533, 2.1113, 2.2971, 2.4829, 2.6687, 2.8714}, TalentGroup::Normal};
inline constexpr Param kNormalP4 = {{1.3399, 1.4489, 1.558, 1.7138, 1.8229, 1.9475, 2.1189, 2.2903, 2.4616, 2.6486, 2.8628, 3.1148, 3.3667, 3.6186, 3.8934}, TalentGroup::Normal};
// The bare 1 among the decimals is fine inside the braces: it is a constant that a floating-point
// type holds exactly, so it doesn't count as narrowing.
inline constexpr Param kNormalP5 = {{0.688, 0.744, 0.8, 0.88, 0.936, 1, 1.088, 1.176, 1.264, 1.36, 1.47, 1.5994, 1.7287, 1.8581, 1.9992}, TalentGroup::Normal};
inline constexpr Param kNormalP6 = {{1.247, 1.3485, 1.45, 1.595, 1.6965, 1.8125, 1.972, 2.1315, 2.291, 2.465, 2.6644, 2.8988, 3.1333, 3.3678, 3.6236}, TalentGroup::Normal};
// Diluc's plunges have their own numbers, higher even than those of Dehya, the other claymore
// here: 0.8951 against 0.7459 at the first step. The weapon type alone doesn't settle a plunge
// table.
inline constexpr Param kNormalP9 = {{0.8951, 0.9679, 1.0408, 1.1448, 1.2177, 1.301, 1.4154, 1.5299, 1.6444, 1.7693, 1.8942, 2.0191, 2.144, 2.2689, 2.3937}, TalentGroup::Normal};
inline constexpr Param kNormalP10 = {{1.7897, 1.9354, 2.0811, 2.2892, 2.4349, 2.6013, 2.8303, 3.0592, 3.2881, 3.5378, 3.7876, 4.0373, 4.287, 4.5368, 4.7865}, TalentGroup::Normal};
inline constexpr Param kNormalP11 = {{2.2355, 2.4174, 2.5994, 2.8593, 3.0413, 3.2492, 3.5352, 3.8211, 4.107, 4.4189, 4.7309, 5.0428, 5.3547, 5.6666, 5.9786}, TalentGroup::Normal};
inline constexpr Param kSkillP1 = {{0.944, 1.0148, 1.0856, 1.18, 1.2508, 1.3216, 1.416, 1.5104, 1.6048, 1.6992, 1.7936, 1.888, 2.006, 2.124, 2.242}, TalentGroup::Skill};
inline constexpr Param kSkillP2 = {{0.976, 1.0492, 1.1224, 1.22, 1.2932, 1.3664, 1.464, 1.5616, 1.6592, 1.7568, 1.8544, 1.952, 2.074, 2.196, 2.318}, TalentGroup::Skill};
inline constexpr Param kSkillP3 = {{1.288, 1.3846, 1.4812, 1.61, 1.7066, 1.8032, 1.932, 2.0608, 2.1896, 2.3184, 2.4472, 2.576, 2.737, 2.898, 3.059}, TalentGroup::Skill};
// Equal to kBurstP3 at each step, but the two feed different entries, Q1 and Q3. They are kept
// apart so that one can change without the other.
inline constexpr Param kBurstP1 = {{2.04, 2.193, 2.346, 2.55, 2.703, 2.856, 3.06, 3.264, 3.468, 3.672, 3.876, 4.08, 4.335, 4.59, 4.845}, TalentGroup::Burst};
// The ratio of a single hit. Q2 names it once, so the entry shows 0.6 of ATK at the first step
// however many times the hit lands in play.
inline constexpr Param kBurstP2 = {{0.6, 0.645, 0.69, 0.75, 0.795, 0.84, 0.9, 0.96, 1.02, 1.08, 1.14, 1.2, 1.275, 1.35, 1.425}, TalentGroup::Burst};
inline constexpr Param kBurstP3 = {{2.04, 2.193, 2.346, 2.55, 2.703, 2.856, 3.06, 3.264, 3.468, 3.672, 3.876, 4.08, 4.335, 4.59, 4.845}, TalentGroup::Burst};

// Entry positions, named by their identifiers.
enum class Id : int {
    // Numbered from 0 to 14 in the order of kRows. diluc.cpp doesn't branch on these names: it
    // works from the index and treats each entry alike, so here the row alone decides what an
    // index means.
    Normal1,
    Normal2,
    Normal3,
    Normal4,
    Charged1,
    Charged2,
    Plunging1,
    Plunging2,
    Plunging3,
    E1,
    E2,
    E3,
    // The three burst entries take positions 12 to 14 and are separate hits. At the first step
    // they come to 2.04 + 0.6 + 2.04 = 4.68 of ATK if each lands once.
    Q1,
    Q2,
    Q3,
};

// Physical is the element without the infusion. When the pyro option is set, damage_entry calls
// infuse with Pyro for whichever row was asked for, and the second passive then adds 0.2 without
// looking at the skill type, so the skill and burst rows receive it as well. Writing Pyro into the
// attack rows would make the option lose its effect on their element.
inline constexpr EntryRow kRows[] = {
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP2)}},  // Normal2
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal3
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP4)}},  // Normal4
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP5)}},  // Charged1
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP6)}},  // Charged2
    {Element::Physical, SkillType::PlungingAttackInAction, {atk(kNormalP9)}},  // Plunging1
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP10)}},  // Plunging2
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP11)}},  // Plunging3
    {Element::Pyro, SkillType::ElementalSkill, {atk(kSkillP1)}},  // E1
    {Element::Pyro, SkillType::ElementalSkill, {atk(kSkillP2)}},  // E2
    {Element::Pyro, SkillType::ElementalSkill, {atk(kSkillP3)}},  // E3
    {Element::Pyro, SkillType::ElementalBurst, {atk(kBurstP1)}},  // Q1
    {Element::Pyro, SkillType::ElementalBurst, {atk(kBurstP2)}},  // Q2
    {Element::Pyro, SkillType::ElementalBurst, {atk(kBurstP3)}},  // Q3
};

// The size is known at compile time, so a mismatch fails the build of each source that includes
// these tables, before an index could reach past the last row.
static_assert(std::size(kRows) == 15);

}  // namespace zelo::diluc
