// Charlotte: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows, in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/electro_cryo/data/gen_entries.py; edit the behaviour in
// charlotte.cpp, not here.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::charlotte {

using namespace zelo::rows;

// P1 to P4 sit one above their row index. The numbering then goes to P6, so the plunge parameters
// sit two above theirs.
inline constexpr Param kNormalP1 = {{0.4985, 0.5358, 0.5732, 0.6231, 0.6605, 0.6978, 0.7477, 0.7975, 0.8474, 0.8972, 0.9471, 0.9969, 1.0592, 1.1215, 1.1838}, TalentGroup::Normal};
inline constexpr Param kNormalP2 = {{0.4338, 0.4663, 0.4988, 0.5422, 0.5747, 0.6073, 0.6506, 0.694, 0.7374, 0.7808, 0.8241, 0.8675, 0.9217, 0.9759, 1.0302}, TalentGroup::Normal};
inline constexpr Param kNormalP3 = {{0.646, 0.6945, 0.7429, 0.8075, 0.856, 0.9044, 0.969, 1.0336, 1.0982, 1.1628, 1.2274, 1.292, 1.3728, 1.4535, 1.5343}, TalentGroup::Normal};
inline constexpr Param kNormalP4 = {{1.0051, 1.0805, 1.1559, 1.2564, 1.3318, 1.4072, 1.5077, 1.6082, 1.7087, 1.8092, 1.9097, 2.0102, 2.1359, 2.2615, 2.3872}, TalentGroup::Normal};
inline constexpr Param kNormalP6 = {{0.5683, 0.6145, 0.6608, 0.7269, 0.7731, 0.826, 0.8987, 0.9714, 1.0441, 1.1234, 1.2027, 1.282, 1.3612, 1.4405, 1.5198}, TalentGroup::Normal};
inline constexpr Param kNormalP7 = {{1.1363, 1.2288, 1.3213, 1.4535, 1.5459, 1.6517, 1.797, 1.9423, 2.0877, 2.2462, 2.4048, 2.5634, 2.7219, 2.8805, 3.039}, TalentGroup::Normal};
inline constexpr Param kNormalP8 = {{1.4193, 1.5349, 1.6504, 1.8154, 1.931, 2.063, 2.2445, 2.4261, 2.6076, 2.8057, 3.0037, 3.2018, 3.3998, 3.5979, 3.7959}, TalentGroup::Normal};
// Skill parameters P1, P2, P3 and P6 give E1 to E4 in that order, so the fourth hit is P6 and not
// P4.
inline constexpr Param kSkillP1 = {{0.672, 0.7224, 0.7728, 0.84, 0.8904, 0.9408, 1.008, 1.0752, 1.1424, 1.2096, 1.2768, 1.344, 1.428, 1.512, 1.596}, TalentGroup::Skill};
inline constexpr Param kSkillP2 = {{1.392, 1.4964, 1.6008, 1.74, 1.8444, 1.9488, 2.088, 2.2272, 2.3664, 2.5056, 2.6448, 2.784, 2.958, 3.132, 3.306}, TalentGroup::Skill};
inline constexpr Param kSkillP3 = {{0.392, 0.4214, 0.4508, 0.49, 0.5194, 0.5488, 0.588, 0.6272, 0.6664, 0.7056, 0.7448, 0.784, 0.833, 0.882, 0.931}, TalentGroup::Skill};
inline constexpr Param kSkillP6 = {{0.406, 0.4365, 0.4669, 0.5075, 0.538, 0.5684, 0.609, 0.6496, 0.6902, 0.7308, 0.7714, 0.812, 0.8628, 0.9135, 0.9643}, TalentGroup::Skill};
// The first burst parameter is a heal, not damage: the attack ratio of QHeal1, completed by the
// flat P2. At 2000 attack the first column gives 2.5657 * 2000 + 1608.4863 = 6739.8863 before
// healing bonuses.
inline constexpr Param kBurstP1 = {{2.5657, 2.7582, 2.9506, 3.2072, 3.3996, 3.592, 3.8486, 4.1052, 4.3617, 4.6183, 4.8749, 5.1315, 5.4522, 5.7729, 6.0936}, TalentGroup::Burst};
// A flat amount, which is why it is in the thousands; passing it to atk() would multiply it by her
// attack.
inline constexpr Param kBurstP2 = {{1608.4863, 1769.3573, 1943.6342, 2131.317, 2332.4058, 2546.9004, 2774.801, 3016.1074, 3270.8198, 3538.9382, 3820.4624, 4115.3926, 4423.7285, 4745.4707, 5080.6187}, TalentGroup::Burst};
// Damage ratio of Q1, the first burst entry, even though P1 and P2 come before it in number.
inline constexpr Param kBurstP3 = {{0.7762, 0.8344, 0.8926, 0.9702, 1.0284, 1.0866, 1.1642, 1.2419, 1.3195, 1.3971, 1.4747, 1.5523, 1.6493, 1.7464, 1.8434}, TalentGroup::Burst};
// Attack ratio of the smaller heal, QHeal2, with P5 as its flat part. At 2000 attack the first
// column gives 184.4 + 57.4471 = 241.8471.
inline constexpr Param kBurstP4 = {{0.0922, 0.0991, 0.106, 0.1152, 0.1221, 0.129, 0.1382, 0.1475, 0.1567, 0.1659, 0.1751, 0.1843, 0.1958, 0.2074, 0.2189}, TalentGroup::Burst};
inline constexpr Param kBurstP5 = {{57.4471, 63.1926, 69.4169, 76.12, 83.3019, 90.9626, 99.102, 107.7203, 116.8174, 126.3932, 136.4478, 146.9813, 157.9935, 169.4845, 181.4543}, TalentGroup::Burst};
// Damage ratio of Q2, which sits between the two heals in the row order.
inline constexpr Param kBurstP6 = {{0.0647, 0.0695, 0.0744, 0.0809, 0.0857, 0.0906, 0.097, 0.1035, 0.11, 0.1164, 0.1229, 0.1294, 0.1374, 0.1455, 0.1536}, TalentGroup::Burst};

// Damage and healing alternate from Q1 on, so the burst entries follow neither the parameter
// numbers nor a split by kind. A new value must match the position of its row.
enum Entry : int {
  Normal1 = 0,
  Normal2 = 1,
  Normal3 = 2,
  Charged = 3,
  Plunging1 = 4,
  Plunging2 = 5,
  Plunging3 = 6,
  E1 = 7,
  E2 = 8,
  E3 = 9,
  E4 = 10,
  Q1 = 11,
  QHeal1 = 12,
  Q2 = 13,
  QHeal2 = 14,
};

// The two heals are marked by HitKind::Heal and carry NoneType as their skill; the damage rows
// leave the kind at its default. charlotte.cpp hands this table to plain_entry with no per-hit
// code, so her passive and constellation act through her effect and not here.
inline constexpr EntryRow kRows[] = {
    {Element::Cryo, SkillType::NormalAttack, {atk(kNormalP1)}},
    {Element::Cryo, SkillType::NormalAttack, {atk(kNormalP2)}},
    {Element::Cryo, SkillType::NormalAttack, {atk(kNormalP3)}},
    {Element::Cryo, SkillType::ChargedAttack, {atk(kNormalP4)}},
    {Element::Cryo, SkillType::PlungingAttackInAction, {atk(kNormalP6)}},
    {Element::Cryo, SkillType::PlungingAttackOnGround, {atk(kNormalP7)}},
    {Element::Cryo, SkillType::PlungingAttackOnGround, {atk(kNormalP8)}},
    {Element::Cryo, SkillType::ElementalSkill, {atk(kSkillP1)}},
    {Element::Cryo, SkillType::ElementalSkill, {atk(kSkillP2)}},
    {Element::Cryo, SkillType::ElementalSkill, {atk(kSkillP3)}},
    {Element::Cryo, SkillType::ElementalSkill, {atk(kSkillP6)}},
    {Element::Cryo, SkillType::ElementalBurst, {atk(kBurstP3)}},
    {Element::Cryo, SkillType::NoneType, {atk(kBurstP1), flat(kBurstP2)}, HitKind::Heal},
    {Element::Cryo, SkillType::ElementalBurst, {atk(kBurstP6)}},
    {Element::Cryo, SkillType::NoneType, {atk(kBurstP4), flat(kBurstP5)}, HitKind::Heal},
};
// Fifteen rows for enum values 0 to 14. It checks the count alone: exchanging a heal with a damage
// row would compile and give both entries the wrong result.
static_assert(std::size(kRows) == 15);

}  // namespace zelo::charlotte
