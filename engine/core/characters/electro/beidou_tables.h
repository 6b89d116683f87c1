// Beidou: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows, in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/electro_cryo/data/gen_entries.py; edit the behaviour in
// beidou.cpp, not here.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::beidou {

using namespace zelo::rows;

// The tables are inline so that every source file including this header shares one definition.
// Each holds fifteen columns plus the talent group they belong to.
inline constexpr Param kNormalP1 = {{0.7112, 0.7691, 0.827, 0.9097, 0.9676, 1.0338, 1.1247, 1.2157, 1.3067, 1.4059, 1.5196, 1.6533, 1.7871, 1.9208, 2.0667}, TalentGroup::Normal};
inline constexpr Param kNormalP2 = {{0.7086, 0.7663, 0.824, 0.9064, 0.9641, 1.03, 1.1206, 1.2113, 1.3019, 1.4008, 1.5141, 1.6473, 1.7806, 1.9138, 2.0592}, TalentGroup::Normal};
inline constexpr Param kNormalP3 = {{0.8832, 0.9551, 1.027, 1.1297, 1.2016, 1.2838, 1.3967, 1.5097, 1.6227, 1.7459, 1.8871, 2.0532, 2.2192, 2.3853, 2.5665}, TalentGroup::Normal};
inline constexpr Param kNormalP4 = {{0.8652, 0.9356, 1.006, 1.1066, 1.177, 1.2575, 1.3682, 1.4788, 1.5895, 1.7102, 1.8485, 2.0112, 2.1739, 2.3365, 2.514}, TalentGroup::Normal};
inline constexpr Param kNormalP5 = {{1.1214, 1.2127, 1.304, 1.4344, 1.5257, 1.63, 1.7734, 1.9169, 2.0603, 2.2168, 2.3961, 2.607, 2.8178, 3.0287, 3.2587}, TalentGroup::Normal};
inline constexpr Param kNormalP6 = {{0.5624, 0.6082, 0.654, 0.7194, 0.7652, 0.8175, 0.8894, 0.9614, 1.0333, 1.1118, 1.2017, 1.3075, 1.4132, 1.519, 1.6343}, TalentGroup::Normal};
inline constexpr Param kNormalP7 = {{1.0182, 1.1011, 1.184, 1.3024, 1.3853, 1.48, 1.6102, 1.7405, 1.8707, 2.0128, 2.1756, 2.3671, 2.5585, 2.75, 2.9588}, TalentGroup::Normal};
// The numbering jumps here from P7 to P10, so the digits cannot be used to work out a row
// position; Entry is for that.
inline constexpr Param kNormalP10 = {{0.7459, 0.8066, 0.8673, 0.954, 1.0147, 1.0841, 1.1795, 1.2749, 1.3703, 1.4744, 1.5785, 1.6826, 1.7866, 1.8907, 1.9948}, TalentGroup::Normal};
inline constexpr Param kNormalP11 = {{1.4914, 1.6128, 1.7342, 1.9077, 2.0291, 2.1678, 2.3586, 2.5493, 2.7401, 2.9482, 3.1563, 3.3644, 3.5725, 3.7806, 3.9887}, TalentGroup::Normal};
inline constexpr Param kNormalP12 = {{1.8629, 2.0145, 2.1662, 2.3828, 2.5344, 2.7077, 2.946, 3.1842, 3.4225, 3.6825, 3.9424, 4.2023, 4.4623, 4.7222, 4.9821}, TalentGroup::Normal};
// The base of all three skill entries. E1 uses it alone, while E2 and E3 add kSkillP4 on top, so a
// change here moves all three.
inline constexpr Param kSkillP3 = {{1.216, 1.3072, 1.3984, 1.52, 1.6112, 1.7024, 1.824, 1.9456, 2.0672, 2.1888, 2.3104, 2.432, 2.584, 2.736, 2.888}, TalentGroup::Skill};
// The added part, taken once by E2 and twice by E3. In the first column E1 is 1.216, E2 is 1.216 +
// 1.6 = 2.816 and E3 is 1.216 + 2 * 1.6 = 4.416.
inline constexpr Param kSkillP4 = {{1.6, 1.72, 1.84, 2, 2.12, 2.24, 2.4, 2.56, 2.72, 2.88, 3.04, 3.2, 3.4, 3.6, 3.8}, TalentGroup::Skill};
// The same numbers as kSkillP3 but tagged with the burst group, so the two are not
// interchangeable: this one follows the burst talent.
inline constexpr Param kBurstP1 = {{1.216, 1.3072, 1.3984, 1.52, 1.6112, 1.7024, 1.824, 1.9456, 2.0672, 2.1888, 2.3104, 2.432, 2.584, 2.736, 2.888}, TalentGroup::Burst};
inline constexpr Param kBurstP2 = {{0.96, 1.032, 1.104, 1.2, 1.272, 1.344, 1.44, 1.536, 1.632, 1.728, 1.824, 1.92, 2.04, 2.16, 2.28}, TalentGroup::Burst};

// Names for the positions in kRows. The enum is unscoped, so a name can be compared directly with
// the int index a damage routine receives. Nothing links a name to its row except the order, so
// both lists have to change together.
enum Entry : int {
  Normal1 = 0,
  Normal2 = 1,
  Normal3 = 2,
  Normal4 = 3,
  Normal5 = 4,
  Charged1 = 5,
  Charged2 = 6,
  Plunging1 = 7,
  Plunging2 = 8,
  Plunging3 = 9,
  E1 = 10,
  E2 = 11,
  E3 = 12,
  Q1 = 13,
  // The last position; the row count checked below is one more than this.
  Q2 = 14,
};

// Row n belongs to the Entry whose value is n, so Q1 must be the fourteenth row. Physical rows
// come first, then three skill rows that differ in how much of kSkillP4 they add, then the burst.
inline constexpr EntryRow kRows[] = {
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP1)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP2)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP3)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP4)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP5)}},
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP6)}},
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP7)}},
    {Element::Physical, SkillType::PlungingAttackInAction, {atk(kNormalP10)}},
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP11)}},
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP12)}},
    {Element::Electro, SkillType::ElementalSkill, {atk(kSkillP3)}},
    {Element::Electro, SkillType::ElementalSkill, {atk(kSkillP3), atk(kSkillP4)}},
    {Element::Electro, SkillType::ElementalSkill, {atk(kSkillP3), atk(kSkillP4, 2)}},
    {Element::Electro, SkillType::ElementalBurst, {atk(kBurstP1)}},
    {Element::Electro, SkillType::ElementalBurst, {atk(kBurstP2)}},
};
// Catches a row added or dropped without updating this count, but not a changed order: swapping
// two rows still compiles and would give each entry the other's numbers.
static_assert(std::size(kRows) == 15);

}  // namespace zelo::beidou
