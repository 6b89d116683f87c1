// Ororon: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows, in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/electro_cryo/data/gen_entries.py; edit the behaviour in
// ororon.cpp, not here.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::ororon {

using namespace zelo::rows;

// Describes Ororon's eleven hits as data: multipliers by talent level, the indices callers use,
// and the row each index leads to. ororon.cpp registers the rows through plain_entry and passes no
// effect function, so nothing conditional is added on the way. All the hits scale with ATK alone.
inline constexpr Param kNormalP1 = {{0.5064, 0.5476, 0.5889, 0.6477, 0.689, 0.7361, 0.8009, 0.8656, 0.9304, 1.0011, 1.0717, 1.1424, 1.2131, 1.2837, 1.3544}, TalentGroup::Normal};
inline constexpr Param kNormalP2 = {{0.4437, 0.4799, 0.516, 0.5676, 0.6037, 0.645, 0.7017, 0.7585, 0.8152, 0.8771, 0.9391, 1.001, 1.0629, 1.1248, 1.1867}, TalentGroup::Normal};
inline constexpr Param kNormalP3 = {{0.6982, 0.755, 0.8119, 0.8931, 0.9499, 1.0148, 1.1041, 1.1934, 1.2828, 1.3802, 1.4776, 1.575, 1.6725, 1.7699, 1.8673}, TalentGroup::Normal};
// Multiplier of the Physical charged hit; kNormalP5 below serves the Electro one. At the tenth
// column they are 0.867 and 2.232, so mixing them up changes both the element and the size of the
// hit.
inline constexpr Param kNormalP4 = {{0.4386, 0.4743, 0.51, 0.561, 0.5967, 0.6375, 0.6936, 0.7497, 0.8058, 0.867, 0.9282, 0.9894, 1.0506, 1.1118, 1.173}, TalentGroup::Normal};
inline constexpr Param kNormalP5 = {{1.24, 1.333, 1.426, 1.55, 1.643, 1.736, 1.86, 1.984, 2.108, 2.232, 2.356, 2.48, 2.635, 2.79, 2.945}, TalentGroup::Normal};
inline constexpr Param kNormalP6 = {{0.5683, 0.6145, 0.6608, 0.7269, 0.7731, 0.826, 0.8987, 0.9714, 1.0441, 1.1234, 1.2027, 1.282, 1.3612, 1.4405, 1.5198}, TalentGroup::Normal};
inline constexpr Param kNormalP7 = {{1.1363, 1.2288, 1.3213, 1.4535, 1.5459, 1.6517, 1.797, 1.9423, 2.0877, 2.2462, 2.4048, 2.5634, 2.7219, 2.8805, 3.039}, TalentGroup::Normal};
inline constexpr Param kNormalP8 = {{1.4193, 1.5349, 1.6504, 1.8154, 1.931, 2.063, 2.2445, 2.4261, 2.6076, 2.8057, 3.0037, 3.2018, 3.3998, 3.5979, 3.7959}, TalentGroup::Normal};
inline constexpr Param kSkillP1 = {{1.976, 2.1242, 2.2724, 2.47, 2.6182, 2.7664, 2.964, 3.1616, 3.3592, 3.5568, 3.7544, 3.952, 4.199, 4.446, 4.693}, TalentGroup::Skill};
// Read with the burst talent level, as is kBurstP2. The two belong to separate entries, Q1 and Q2,
// and are not summed: 3.1389 and 0.5976 of ATK in the tenth column.
inline constexpr Param kBurstP1 = {{1.7438, 1.8746, 2.0054, 2.1798, 2.3106, 2.4414, 2.6158, 2.7901, 2.9645, 3.1389, 3.3133, 3.4877, 3.7057, 3.9236, 4.1416}, TalentGroup::Burst};
inline constexpr Param kBurstP2 = {{0.332, 0.3569, 0.3818, 0.415, 0.4399, 0.4648, 0.498, 0.5312, 0.5644, 0.5976, 0.6308, 0.664, 0.7055, 0.747, 0.7885}, TalentGroup::Burst};

// Values match row positions: Q1 = 9 has to find the kBurstP1 row at kRows[9].
enum Entry : int {
  Normal1 = 0,
  Normal2 = 1,
  Normal3 = 2,
  Charged1 = 3,
  Charged2 = 4,
  Plunging1 = 5,
  Plunging2 = 6,
  Plunging3 = 7,
  E1 = 8,
  Q1 = 9,
  Q2 = 10,
};

// Element and skill type are set per row and not derived from the multiplier. That matters at
// indices 3 and 4, both ChargedAttack, where only the second is Electro; bonuses tied to an
// element or an attack type depend on these two fields.
inline constexpr EntryRow kRows[] = {
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP1)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP2)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP3)}},
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP4)}},
    {Element::Electro, SkillType::ChargedAttack, {atk(kNormalP5)}},
    {Element::Physical, SkillType::PlungingAttackInAction, {atk(kNormalP6)}},
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP7)}},
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP8)}},
    {Element::Electro, SkillType::ElementalSkill, {atk(kSkillP1)}},
    {Element::Electro, SkillType::ElementalBurst, {atk(kBurstP1)}},
    {Element::Electro, SkillType::ElementalBurst, {atk(kBurstP2)}},
};
// Ties the row count to the last index, Q2 = 10, plus one. It has to change whenever an entry is
// added or removed.
static_assert(std::size(kRows) == 11);

}  // namespace zelo::ororon
