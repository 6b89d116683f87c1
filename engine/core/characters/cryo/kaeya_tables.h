// Kaeya: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows, in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/electro_cryo/data/gen_entries.py; edit the behaviour in
// kaeya.cpp, not here.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::kaeya {

using namespace zelo::rows;

// Starts the shares of ATK by talent level. Kaeya registers no effect and uses the plain row
// lookup, so these numbers and the rows below make up all of his own damage behaviour, and an edit
// goes straight into the results.
inline constexpr Param kNormalP1 = {{0.5375, 0.5813, 0.625, 0.6875, 0.7313, 0.7813, 0.85, 0.9188, 0.9875, 1.0625, 1.1484, 1.2495, 1.3506, 1.4516, 1.5619}, TalentGroup::Normal};
inline constexpr Param kNormalP2 = {{0.5169, 0.5589, 0.601, 0.6611, 0.7032, 0.7513, 0.8174, 0.8835, 0.9496, 1.0217, 1.1043, 1.2015, 1.2987, 1.3959, 1.5019}, TalentGroup::Normal};
inline constexpr Param kNormalP3 = {{0.6527, 0.7059, 0.759, 0.8349, 0.888, 0.9488, 1.0322, 1.1157, 1.1992, 1.2903, 1.3947, 1.5174, 1.6401, 1.7629, 1.8967}, TalentGroup::Normal};
inline constexpr Param kNormalP4 = {{0.7086, 0.7663, 0.824, 0.9064, 0.9641, 1.03, 1.1206, 1.2113, 1.3019, 1.4008, 1.5141, 1.6473, 1.7806, 1.9138, 2.0592}, TalentGroup::Normal};
inline constexpr Param kNormalP5 = {{0.8824, 0.9542, 1.026, 1.1286, 1.2004, 1.2825, 1.3954, 1.5082, 1.6211, 1.7442, 1.8853, 2.0512, 2.2171, 2.383, 2.564}, TalentGroup::Normal};
// Is the first of two charged hits, with kNormalP7 as the second. A full charged attack in the
// first column is 0.5504 + 0.731 = 1.2814 of ATK, which a caller gets by adding the entries
// Charged11 and Charged12.
inline constexpr Param kNormalP6 = {{0.5504, 0.5952, 0.64, 0.704, 0.7488, 0.8, 0.8704, 0.9408, 1.0112, 1.088, 1.176, 1.2795, 1.383, 1.4865, 1.5994}, TalentGroup::Normal};
inline constexpr Param kNormalP7 = {{0.731, 0.7905, 0.85, 0.935, 0.9945, 1.0625, 1.156, 1.2495, 1.343, 1.445, 1.5619, 1.6993, 1.8368, 1.9742, 2.1242}, TalentGroup::Normal};
// Holds the same numbers as Escoffier's kNormalP7 and Ayaka's kNormalP10. Each character keeps a
// copy in its own namespace, so changing one leaves the others as they are.
inline constexpr Param kNormalP9 = {{0.6393, 0.6914, 0.7434, 0.8177, 0.8698, 0.9293, 1.011, 1.0928, 1.1746, 1.2638, 1.353, 1.4422, 1.5314, 1.6206, 1.7098}, TalentGroup::Normal};
inline constexpr Param kNormalP10 = {{1.2784, 1.3824, 1.4865, 1.6351, 1.7392, 1.8581, 2.0216, 2.1851, 2.3486, 2.527, 2.7054, 2.8838, 3.0622, 3.2405, 3.4189}, TalentGroup::Normal};
inline constexpr Param kNormalP11 = {{1.5968, 1.7267, 1.8567, 2.0424, 2.1723, 2.3209, 2.5251, 2.7293, 2.9336, 3.1564, 3.3792, 3.602, 3.8248, 4.0476, 4.2704}, TalentGroup::Normal};
inline constexpr Param kSkillP1 = {{1.912, 2.0554, 2.1988, 2.39, 2.5334, 2.6768, 2.868, 3.0592, 3.2504, 3.4416, 3.6328, 3.824, 4.063, 4.302, 4.541}, TalentGroup::Skill};
// Follows the burst level, so raising the skill talent leaves Q1 at its old share.
inline constexpr Param kBurstP1 = {{0.776, 0.8342, 0.8924, 0.97, 1.0282, 1.0864, 1.164, 1.2416, 1.3192, 1.3968, 1.4744, 1.552, 1.649, 1.746, 1.843}, TalentGroup::Burst};

// Names such as Normal1 and Q1 recur in the other tables headers with other values, for example Q1
// is 11 here and 20 for Freminet. Keep them apart by namespace and never carry an index from one
// character to another.
enum Entry : int {
  Normal1 = 0,
  Normal2 = 1,
  Normal3 = 2,
  Normal4 = 3,
  Normal5 = 4,
  Charged11 = 5,
  Charged12 = 6,
  Plunging1 = 7,
  Plunging2 = 8,
  Plunging3 = 9,
  E1 = 10,
  Q1 = 11,
};

// kaeya.cpp passes this array to plain_entry as a template argument, so it has to remain a
// constant with static storage; a local array would not compile there. The two charged hits have a
// row each, and no row combines them.
inline constexpr EntryRow kRows[] = {
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP1)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP2)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP3)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP4)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP5)}},
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP6)}},
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP7)}},
    {Element::Physical, SkillType::PlungingAttackInAction, {atk(kNormalP9)}},
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP10)}},
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP11)}},
    {Element::Cryo, SkillType::ElementalSkill, {atk(kSkillP1)}},
    {Element::Cryo, SkillType::ElementalBurst, {atk(kBurstP1)}},
};
// Compares the row count with the 12 entries of Entry. Since there is no per-index code for Kaeya,
// a misplaced row would show up only as a wrong number for that entry.
static_assert(std::size(kRows) == 12);

}  // namespace zelo::kaeya
