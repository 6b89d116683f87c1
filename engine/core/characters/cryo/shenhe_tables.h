// Shenhe: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows, in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/electro_cryo/data/gen_entries.py; edit the behaviour in
// shenhe.cpp, not here.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::shenhe {

using namespace zelo::rows;

// Supplies Shenhe's ATK multipliers and the rows that link them to entry indices. Each array has
// 15 values, one per talent level, and its group tag tells which talent's level does the indexing.
// shenhe.cpp registers kRows directly, so what a row states is all that this character's own entry
// adds to a hit. Entry lists the row positions by name and must stay in step with kRows.
inline constexpr Param kNormalP1 = {{0.4326, 0.4678, 0.503, 0.5533, 0.5885, 0.6288, 0.6841, 0.7394, 0.7947, 0.8551, 0.9155, 0.9758, 1.0362, 1.0965, 1.1569}, TalentGroup::Normal};
inline constexpr Param kNormalP2 = {{0.4025, 0.4352, 0.468, 0.5148, 0.5476, 0.585, 0.6365, 0.688, 0.7394, 0.7956, 0.8518, 0.9079, 0.9641, 1.0202, 1.0764}, TalentGroup::Normal};
inline constexpr Param kNormalP3 = {{0.5332, 0.5766, 0.62, 0.682, 0.7254, 0.775, 0.8432, 0.9114, 0.9796, 1.054, 1.1284, 1.2028, 1.2772, 1.3516, 1.426}, TalentGroup::Normal};
// Same values as kNormalP5, but each array has its own entry here, Normal41 and Normal42. At index
// 9 each gives 0.5202 of ATK, and the pair 1.0404 only after a caller adds them.
inline constexpr Param kNormalP4 = {{0.2632, 0.2846, 0.306, 0.3366, 0.358, 0.3825, 0.4162, 0.4498, 0.4835, 0.5202, 0.5569, 0.5936, 0.6304, 0.6671, 0.7038}, TalentGroup::Normal};
inline constexpr Param kNormalP5 = {{0.2632, 0.2846, 0.306, 0.3366, 0.358, 0.3825, 0.4162, 0.4498, 0.4835, 0.5202, 0.5569, 0.5936, 0.6304, 0.6671, 0.7038}, TalentGroup::Normal};
inline constexpr Param kNormalP6 = {{0.6562, 0.7096, 0.763, 0.8393, 0.8927, 0.9538, 1.0377, 1.1216, 1.2055, 1.2971, 1.3887, 1.4802, 1.5718, 1.6633, 1.7549}, TalentGroup::Normal};
inline constexpr Param kNormalP7 = {{1.1067, 1.1968, 1.2869, 1.4156, 1.5057, 1.6086, 1.7502, 1.8917, 2.0333, 2.1877, 2.3422, 2.4966, 2.651, 2.8054, 2.9599}, TalentGroup::Normal};
// Feeds Plunging1 at row 7, so the P number cannot be used as a row index.
inline constexpr Param kNormalP9 = {{0.6393, 0.6914, 0.7434, 0.8177, 0.8698, 0.9293, 1.011, 1.0928, 1.1746, 1.2638, 1.353, 1.4422, 1.5314, 1.6206, 1.7098}, TalentGroup::Normal};
inline constexpr Param kNormalP10 = {{1.2784, 1.3824, 1.4865, 1.6351, 1.7392, 1.8581, 2.0216, 2.1851, 2.3486, 2.527, 2.7054, 2.8838, 3.0622, 3.2405, 3.4189}, TalentGroup::Normal};
inline constexpr Param kNormalP11 = {{1.5968, 1.7267, 1.8567, 2.0424, 2.1723, 2.3209, 2.5251, 2.7293, 2.9336, 3.1564, 3.3792, 3.602, 3.8248, 4.0476, 4.2704}, TalentGroup::Normal};
// E1 and E2 read this array and kSkillP2 as alternatives in separate rows: 2.5056 and 3.3984 of
// ATK at index 9.
inline constexpr Param kSkillP1 = {{1.392, 1.4964, 1.6008, 1.74, 1.8444, 1.9488, 2.088, 2.2272, 2.3664, 2.5056, 2.6448, 2.784, 2.958, 3.132, 3.306}, TalentGroup::Skill};
inline constexpr Param kSkillP2 = {{1.888, 2.0296, 2.1712, 2.36, 2.5016, 2.6432, 2.832, 3.0208, 3.2096, 3.3984, 3.5872, 3.776, 4.012, 4.248, 4.484}, TalentGroup::Skill};
inline constexpr Param kSkillP3 = {{0.4566, 0.4908, 0.525, 0.5707, 0.6049, 0.6392, 0.6848, 0.7305, 0.7762, 0.8218, 0.8675, 0.9131, 0.9702, 1.0273, 1.0843}, TalentGroup::Skill};
inline constexpr Param kBurstP1 = {{1.008, 1.0836, 1.1592, 1.26, 1.3356, 1.4112, 1.512, 1.6128, 1.7136, 1.8144, 1.9152, 2.016, 2.142, 2.268, 2.394}, TalentGroup::Burst};
// Rises by 0.01 per level up to 0.15 at index 9 and then stays there. The repeated values keep the
// array at 15 elements, so it takes the same burst level index as its neighbours. It is not the
// multiplier of Q2, despite the matching number.
inline constexpr Param kBurstP2 = {{0.06, 0.07, 0.08, 0.09, 0.1, 0.11, 0.12, 0.13, 0.14, 0.15, 0.15, 0.15, 0.15, 0.15, 0.15}, TalentGroup::Burst};
// Multiplier of Q2: 0.5962 of ATK at index 9, against 1.8144 for Q1 from kBurstP1.
inline constexpr Param kBurstP3 = {{0.3312, 0.356, 0.3809, 0.414, 0.4388, 0.4637, 0.4968, 0.5299, 0.563, 0.5962, 0.6293, 0.6624, 0.7038, 0.7452, 0.7866}, TalentGroup::Burst};

// The numbers are indices into kRows, so a new entry needs its row at the same position and a new
// value for each entry after it.
enum Entry : int {
  Normal1 = 0,
  Normal2 = 1,
  Normal3 = 2,
  Normal41 = 3,
  Normal42 = 4,
  Normal5 = 5,
  Charged = 6,
  Plunging1 = 7,
  Plunging2 = 8,
  Plunging3 = 9,
  E1 = 10,
  E2 = 11,
  Q1 = 12,
  Q2 = 13,
};

// Rows are matched to Entry by position alone. The last two show why the array names are no guide:
// Q1 reads kBurstP1, but Q2 reads kBurstP3. Swapping in kBurstP2 would compile and give a far
// smaller hit, 0.15 instead of 0.5962 at index 9.
inline constexpr EntryRow kRows[] = {
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP1)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP2)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP3)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP4)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP5)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP6)}},
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP7)}},
    {Element::Physical, SkillType::PlungingAttackInAction, {atk(kNormalP9)}},
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP10)}},
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP11)}},
    {Element::Cryo, SkillType::ElementalSkill, {atk(kSkillP1)}},
    {Element::Cryo, SkillType::ElementalSkill, {atk(kSkillP2)}},
    {Element::Cryo, SkillType::ElementalBurst, {atk(kBurstP1)}},
    {Element::Cryo, SkillType::ElementalBurst, {atk(kBurstP3)}},
};
// Equals Q2 + 1 and catches a row count that has drifted from Entry; a wrong array inside a row
// goes unnoticed.
static_assert(std::size(kRows) == 14);

}  // namespace zelo::shenhe
