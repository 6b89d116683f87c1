// Dahlia: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/pyro_hydro/gen_tables.py; the behaviour lives in dahlia.cpp.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::dahlia {

using namespace ::zelo::rows;

inline constexpr Param kNormalP1 = {{0.4355, 0.4709, 0.5064, 0.557, 0.5924, 0.633, 0.6887, 0.7443, 0.8, 0.8608, 0.9216, 0.9823, 1.0431, 1.1039, 1.1646}, TalentGroup::Normal};
inline constexpr Param kNormalP2 = {{0.401, 0.4336, 0.4663, 0.5129, 0.5455, 0.5829, 0.6341, 0.6854, 0.7367, 0.7927, 0.8486, 0.9046, 0.9605, 1.0165, 1.0724}, TalentGroup::Normal};
inline constexpr Param kNormalP3 = {{0.2374, 0.2568, 0.2761, 0.3037, 0.323, 0.3451, 0.3755, 0.4059, 0.4362, 0.4694, 0.5025, 0.5356, 0.5688, 0.6019, 0.635}, TalentGroup::Normal};
// Normal32 has its own multipliers, higher than those of Normal31. From here the suffix runs ahead
// of the entry name: kNormalP5 belongs to Normal4.
inline constexpr Param kNormalP4 = {{0.2902, 0.3138, 0.3374, 0.3711, 0.3948, 0.4218, 0.4589, 0.496, 0.5331, 0.5736, 0.6141, 0.6546, 0.695, 0.7355, 0.776}, TalentGroup::Normal};
inline constexpr Param kNormalP5 = {{0.6566, 0.71, 0.7635, 0.8398, 0.8932, 0.9543, 1.0383, 1.1223, 1.2063, 1.2979, 1.3895, 1.4811, 1.5727, 1.6643, 1.756}, TalentGroup::Normal};
inline constexpr Param kNormalP6 = {{0.3988, 0.4312, 0.4637, 0.51, 0.5425, 0.5796, 0.6306, 0.6816, 0.7326, 0.7883, 0.8439, 0.8995, 0.9552, 1.0108, 1.0665}, TalentGroup::Normal};
inline constexpr Param kNormalP7 = {{0.5507, 0.5955, 0.6403, 0.7044, 0.7492, 0.8004, 0.8708, 0.9413, 1.0117, 1.0885, 1.1654, 1.2422, 1.3191, 1.3959, 1.4727}, TalentGroup::Normal};
inline constexpr Param kNormalP9 = {{0.6393, 0.6914, 0.7434, 0.8177, 0.8698, 0.9293, 1.011, 1.0928, 1.1746, 1.2638, 1.353, 1.4422, 1.5314, 1.6206, 1.7098}, TalentGroup::Normal};
inline constexpr Param kNormalP10 = {{1.2784, 1.3824, 1.4865, 1.6351, 1.7392, 1.8581, 2.0216, 2.1851, 2.3486, 2.527, 2.7054, 2.8838, 3.0622, 3.2405, 3.4189}, TalentGroup::Normal};
inline constexpr Param kNormalP11 = {{1.5968, 1.7267, 1.8567, 2.0424, 2.1723, 2.3209, 2.5251, 2.7293, 2.9336, 3.1564, 3.3792, 3.602, 3.8248, 4.0476, 4.2704}, TalentGroup::Normal};
inline constexpr Param kSkillP1 = {{2.328, 2.5026, 2.6772, 2.91, 3.0846, 3.2592, 3.492, 3.7248, 3.9576, 4.1904, 4.4232, 4.656, 4.947, 5.238, 5.529}, TalentGroup::Skill};
inline constexpr Param kBurstP1 = {{4.064, 4.3688, 4.6736, 5.08, 5.3848, 5.6896, 6.096, 6.5024, 6.9088, 7.3152, 7.7216, 8.128, 8.636, 9.144, 9.652}, TalentGroup::Burst};
// Absolute amounts, not fractions, so they must be wrapped in flat(); through hp() or atk() the
// first column would mean more than 323 times the attribute.
inline constexpr Param kBurstP2 = {{323.5577, 355.918, 390.975, 428.7286, 469.1789, 512.3259, 558.1697, 606.7101, 657.9471, 711.8809, 768.5114, 827.8386, 889.8624, 954.583, 1022.0002}, TalentGroup::Burst};
// The Max HP share of the shield, added to the flat part of the same level. With 20,000 Max HP the
// first column gives 0.0336 * 20,000 + 323.5577 = 995.5577.
inline constexpr Param kBurstP3 = {{0.0336, 0.0361, 0.0386, 0.042, 0.0445, 0.047, 0.0504, 0.0538, 0.0571, 0.0605, 0.0638, 0.0672, 0.0714, 0.0756, 0.0798}, TalentGroup::Burst};

// Entry positions, named by their identifiers.
enum class Id : int {
    // The enumerators are row indices from 0. Inserting one in the middle shifts every later
    // entry, so kRows needs its new row at the same position.
    Normal1,
    Normal2,
    Normal31,
    Normal32,
    Normal4,
    Charged11,
    Charged12,
    Plunging1,
    Plunging2,
    Plunging3,
    E1,
    Q1,
    // Value 12. It is an entry like the others so that the shield can be asked for by index,
    // though it is an absorption amount and not a hit.
    QShield,
};

// dahlia.cpp hands this table straight to plain_entry and adds nothing per index, so whatever an
// entry needs must stand in its row. QShield is the one row with two terms and an explicit hit
// kind; its NoneType keeps it from being labelled as burst damage.
inline constexpr EntryRow kRows[] = {
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP2)}},  // Normal2
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal31
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP4)}},  // Normal32
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP5)}},  // Normal4
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP6)}},  // Charged11
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP7)}},  // Charged12
    {Element::Physical, SkillType::PlungingAttackInAction, {atk(kNormalP9)}},  // Plunging1
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP10)}},  // Plunging2
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP11)}},  // Plunging3
    {Element::Hydro, SkillType::ElementalSkill, {atk(kSkillP1)}},  // E1
    {Element::Hydro, SkillType::ElementalBurst, {atk(kBurstP1)}},  // Q1
    {Element::Hydro, SkillType::NoneType, {hp(kBurstP3), flat(kBurstP2)}, HitKind::Shield},  // QShield
};

// Thirteen is QShield's value plus one. A row dropped by mistake stops the build here, while rows
// in the wrong order pass and would give entries each other's figures.
static_assert(std::size(kRows) == 13);

}  // namespace zelo::dahlia
