// KujouSara: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows, in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/electro_cryo/data/gen_entries.py; edit the behaviour in
// kujou_sara.cpp, not here.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::kujou_sara {

using namespace zelo::rows;

// Stores Kujou Sara's talent multipliers and ties them to thirteen hits. Each Param pairs fifteen
// values, one per talent level, with the talent group whose level picks the column; kRows gives
// every hit its element, skill type and multiplier, and Entry gives the matching indices.
// kujou_sara.cpp hands kRows to plain_entry at registration, so index, row and multiplier have to
// stay in step.
inline constexpr Param kNormalP1 = {{0.3689, 0.399, 0.429, 0.4719, 0.5019, 0.5363, 0.5834, 0.6306, 0.6778, 0.7293, 0.7808, 0.8323, 0.8837, 0.9352, 0.9867}, TalentGroup::Normal};
inline constexpr Param kNormalP2 = {{0.387, 0.4185, 0.45, 0.495, 0.5265, 0.5625, 0.612, 0.6615, 0.711, 0.765, 0.819, 0.873, 0.927, 0.981, 1.035}, TalentGroup::Normal};
inline constexpr Param kNormalP3 = {{0.485, 0.5245, 0.564, 0.6204, 0.6599, 0.705, 0.767, 0.8291, 0.8911, 0.9588, 1.0265, 1.0942, 1.1618, 1.2295, 1.2972}, TalentGroup::Normal};
inline constexpr Param kNormalP4 = {{0.504, 0.545, 0.586, 0.6446, 0.6856, 0.7325, 0.797, 0.8614, 0.9259, 0.9962, 1.0665, 1.1368, 1.2072, 1.2775, 1.3478}, TalentGroup::Normal};
inline constexpr Param kNormalP5 = {{0.5805, 0.6278, 0.675, 0.7425, 0.7898, 0.8438, 0.918, 0.9923, 1.0665, 1.1475, 1.2285, 1.3095, 1.3905, 1.4715, 1.5525}, TalentGroup::Normal};
// This table and the four below feed the charged and plunging rows, yet carry the Normal group:
// those hits grow with the normal-attack talent and have no level of their own.
inline constexpr Param kNormalP6 = {{0.4386, 0.4743, 0.51, 0.561, 0.5967, 0.6375, 0.6936, 0.7497, 0.8058, 0.867, 0.9282, 0.9894, 1.0506, 1.1118, 1.173}, TalentGroup::Normal};
inline constexpr Param kNormalP7 = {{1.24, 1.333, 1.426, 1.55, 1.643, 1.736, 1.86, 1.984, 2.108, 2.232, 2.356, 2.48, 2.635, 2.79, 2.945}, TalentGroup::Normal};
inline constexpr Param kNormalP8 = {{0.5683, 0.6145, 0.6608, 0.7269, 0.7731, 0.826, 0.8987, 0.9714, 1.0441, 1.1234, 1.2027, 1.282, 1.3612, 1.4405, 1.5198}, TalentGroup::Normal};
inline constexpr Param kNormalP9 = {{1.1363, 1.2288, 1.3213, 1.4535, 1.5459, 1.6517, 1.797, 1.9423, 2.0877, 2.2462, 2.4048, 2.5634, 2.7219, 2.8805, 3.039}, TalentGroup::Normal};
inline constexpr Param kNormalP10 = {{1.4193, 1.5349, 1.6504, 1.8154, 1.931, 2.063, 2.2445, 2.4261, 2.6076, 2.8057, 3.0037, 3.2018, 3.3998, 3.5979, 3.7959}, TalentGroup::Normal};
inline constexpr Param kSkillP1 = {{1.2576, 1.3519, 1.4462, 1.572, 1.6663, 1.7606, 1.8864, 2.0122, 2.1379, 2.2637, 2.3894, 2.5152, 2.6724, 2.8296, 2.9868}, TalentGroup::Skill};
inline constexpr Param kSkillP2 = {{0.4296, 0.4618, 0.494, 0.537, 0.5692, 0.6014, 0.6444, 0.6874, 0.7303, 0.7733, 0.8162, 0.8592, 0.9129, 0.9666, 1.0203}, TalentGroup::Skill};
// Values are ratios, not percentages: the tenth column, 7.3728, makes row Q1 deal 737.28 % of ATK.
inline constexpr Param kBurstP1 = {{4.096, 4.4032, 4.7104, 5.12, 5.4272, 5.7344, 6.144, 6.5536, 6.9632, 7.3728, 7.7824, 8.192, 8.704, 9.216, 9.728}, TalentGroup::Burst};
inline constexpr Param kBurstP2 = {{0.3412, 0.3668, 0.3924, 0.4265, 0.4521, 0.4777, 0.5118, 0.5459, 0.58, 0.6142, 0.6483, 0.6824, 0.7251, 0.7677, 0.8104}, TalentGroup::Burst};

// Each value is a position in kRows. The enum is unscoped, so an entry compares directly with an
// int index, and the namespace keeps names such as Normal1 apart from those of other characters.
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
  Q1 = 11,
  Q2 = 12,
};

// Row order has to follow Entry. Index 6, Charged2, is the Electro row with kNormalP7, while
// Charged1 before it is Physical; swapping the two would still compile and give each hit the
// other's element and multiplier.
inline constexpr EntryRow kRows[] = {
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP1)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP2)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP3)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP4)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP5)}},
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP6)}},
    {Element::Electro, SkillType::ChargedAttack, {atk(kNormalP7)}},
    {Element::Physical, SkillType::PlungingAttackInAction, {atk(kNormalP8)}},
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP9)}},
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP10)}},
    {Element::Electro, SkillType::ElementalSkill, {atk(kSkillP1)}},
    {Element::Electro, SkillType::ElementalBurst, {atk(kBurstP1)}},
    {Element::Electro, SkillType::ElementalBurst, {atk(kBurstP2)}},
};
// Entry ends at Q2 = 12, so indices 0 to 12 need 13 rows. This catches a lost or extra row, but
// not two rows in the wrong order.
static_assert(std::size(kRows) == 13);

}  // namespace zelo::kujou_sara
