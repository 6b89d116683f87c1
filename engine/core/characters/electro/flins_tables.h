// Flins: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows, in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/electro_cryo/data/gen_entries.py; edit the behaviour in
// flins.cpp, not here.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::flins {

using namespace zelo::rows;

// Each Param pairs fifteen multipliers, one per talent level, with the talent whose level picks
// among them. Values are fractions of ATK once wrapped in atk(): 0.8841 in the tenth place gives
// 1768.2 from 2000 ATK, before bonuses and the enemy's defences. The numbers in the names are
// labels, not positions; the normal group has no P7, so find a constant's hit through kRows rather
// than by counting.
inline constexpr Param kNormalP1 = {{0.4473, 0.4837, 0.5201, 0.5721, 0.6085, 0.6501, 0.7073, 0.7645, 0.8217, 0.8841, 0.9465, 1.0089, 1.0713, 1.1338, 1.1962}, TalentGroup::Normal};
inline constexpr Param kNormalP2 = {{0.4515, 0.4882, 0.525, 0.5775, 0.6142, 0.6562, 0.714, 0.7717, 0.8295, 0.8925, 0.9555, 1.0185, 1.0815, 1.1445, 1.2075}, TalentGroup::Normal};
inline constexpr Param kNormalP3 = {{0.5592, 0.6047, 0.6502, 0.7153, 0.7608, 0.8128, 0.8843, 0.9558, 1.0274, 1.1054, 1.1834, 1.2614, 1.3395, 1.4175, 1.4955}, TalentGroup::Normal};
inline constexpr Param kNormalP4 = {{0.3204, 0.3465, 0.3725, 0.4098, 0.4359, 0.4657, 0.5067, 0.5476, 0.5886, 0.6333, 0.678, 0.7227, 0.7674, 0.8121, 0.8569}, TalentGroup::Normal};
inline constexpr Param kNormalP5 = {{0.7679, 0.8305, 0.893, 0.9823, 1.0448, 1.1162, 1.2144, 1.3127, 1.4109, 1.518, 1.6252, 1.7323, 1.8395, 1.9467, 2.0538}, TalentGroup::Normal};
inline constexpr Param kNormalP6 = {{1.0303, 1.1141, 1.198, 1.3178, 1.4017, 1.4975, 1.6293, 1.7611, 1.8928, 2.0366, 2.1804, 2.3241, 2.4679, 2.6116, 2.7554}, TalentGroup::Normal};
// This one feeds the row typed PlungingAttackInAction; the next two feed the rows typed
// PlungingAttackOnGround. Swapping them would apply the wrong type's bonuses to the multiplier.
inline constexpr Param kNormalP8 = {{0.6393, 0.6914, 0.7434, 0.8177, 0.8698, 0.9293, 1.011, 1.0928, 1.1746, 1.2638, 1.353, 1.4422, 1.5314, 1.6206, 1.7098}, TalentGroup::Normal};
inline constexpr Param kNormalP9 = {{1.2784, 1.3824, 1.4865, 1.6351, 1.7392, 1.8581, 2.0216, 2.1851, 2.3486, 2.527, 2.7054, 2.8838, 3.0622, 3.2405, 3.4189}, TalentGroup::Normal};
inline constexpr Param kNormalP10 = {{1.5968, 1.7267, 1.8567, 2.0424, 2.1723, 2.3209, 2.5251, 2.7293, 2.9336, 3.1564, 3.3792, 3.602, 3.8248, 4.0476, 4.2704}, TalentGroup::Normal};
// P1 to P6 of this group feed ENormal1 to ENormal5 and ECharged. Those hits grow with the skill's
// level, yet their rows are typed as normal and charged attacks, so level and bonus type come from
// different talents.
inline constexpr Param kSkillP1 = {{0.5825, 0.6262, 0.6699, 0.7281, 0.7718, 0.8155, 0.8737, 0.932, 0.9902, 1.0485, 1.1067, 1.165, 1.2378, 1.3106, 1.3834}, TalentGroup::Skill};
inline constexpr Param kSkillP2 = {{0.588, 0.6321, 0.6762, 0.735, 0.7791, 0.8232, 0.882, 0.9408, 0.9996, 1.0584, 1.1172, 1.176, 1.2494, 1.3229, 1.3964}, TalentGroup::Skill};
inline constexpr Param kSkillP3 = {{0.7283, 0.7829, 0.8375, 0.9103, 0.9649, 1.0196, 1.0924, 1.1652, 1.238, 1.3109, 1.3837, 1.4565, 1.5475, 1.6386, 1.7296}, TalentGroup::Skill};
inline constexpr Param kSkillP4 = {{0.4173, 0.4485, 0.4798, 0.5216, 0.5529, 0.5842, 0.6259, 0.6676, 0.7093, 0.7511, 0.7928, 0.8345, 0.8867, 0.9388, 0.991}, TalentGroup::Skill};
inline constexpr Param kSkillP5 = {{1.0001, 1.0751, 1.1501, 1.2501, 1.3251, 1.4002, 1.5002, 1.6002, 1.7002, 1.8002, 1.9002, 2.0002, 2.1252, 2.2503, 2.3753}, TalentGroup::Skill};
inline constexpr Param kSkillP6 = {{1.1496, 1.2358, 1.322, 1.437, 1.5232, 1.6094, 1.7244, 1.8394, 1.9543, 2.0693, 2.1842, 2.2992, 2.4429, 2.5866, 2.7303}, TalentGroup::Skill};
inline constexpr Param kSkillP7 = {{1.784, 1.9178, 2.0516, 2.23, 2.3638, 2.4976, 2.676, 2.8544, 3.0328, 3.2112, 3.3896, 3.568, 3.791, 4.014, 4.237}, TalentGroup::Skill};
inline constexpr Param kBurstP1 = {{2.5984, 2.7933, 2.9882, 3.248, 3.4429, 3.6378, 3.8976, 4.1574, 4.4173, 4.6771, 4.937, 5.1968, 5.5216, 5.8464, 6.1712}, TalentGroup::Burst};
// From here on the burst parameters feed Lunar-Charged rows, while kBurstP1 above feeds the
// ordinary Electro hit Q1. At the tenth value, 0.2923 of 2000 ATK is 584.6 before the
// Lunar-Charged terms.
inline constexpr Param kBurstP2 = {{0.1624, 0.1746, 0.1868, 0.203, 0.2152, 0.2274, 0.2436, 0.2598, 0.2761, 0.2923, 0.3086, 0.3248, 0.3451, 0.3654, 0.3857}, TalentGroup::Burst};
inline constexpr Param kBurstP3 = {{1.1693, 1.257, 1.3447, 1.4616, 1.5493, 1.637, 1.7539, 1.8708, 1.9878, 2.1047, 2.2216, 2.3386, 2.4847, 2.6309, 2.777}, TalentGroup::Burst};
inline constexpr Param kBurstP6 = {{0.7146, 0.7682, 0.8217, 0.8932, 0.9468, 1.0004, 1.0718, 1.1433, 1.2148, 1.2862, 1.3577, 1.4291, 1.5184, 1.6078, 1.6971}, TalentGroup::Burst};
inline constexpr Param kBurstP7 = {{1.0394, 1.1173, 1.1953, 1.2992, 1.3772, 1.4551, 1.559, 1.663, 1.7669, 1.8708, 1.9748, 2.0787, 2.2086, 2.3386, 2.4685}, TalentGroup::Burst};

// Each value is the position of its row in kRows, and plain_entry<kRows> is handed that index as a
// bare int. A row inserted in the middle shifts all later ones, so enum and table must change
// together. For example, QSymphony = 19 selects the twentieth row, the one reading kBurstP6.
enum Entry : int {
  Normal1 = 0,
  Normal2 = 1,
  Normal3 = 2,
  Normal4 = 3,
  Normal5 = 4,
  Charged1 = 5,
  Plunging1 = 6,
  Plunging2 = 7,
  Plunging3 = 8,
  ENormal1 = 9,
  ENormal2 = 10,
  ENormal3 = 11,
  ENormal4 = 12,
  ENormal5 = 13,
  ECharged = 14,
  E1 = 15,
  Q1 = 16,
  Q2 = 17,
  Q3 = 18,
  QSymphony = 19,
  QSymphonyExtra = 20,
  // Its multiplier is atk_const(0.5), half of ATK at every talent level, so no Param stands behind
  // it: 2000 ATK gives 1000 before further terms. It is typed as a normal attack but still counts
  // as Lunar-Charged.
  NormalC2 = 21,
};

// A row gives the element, the skill type, the summed terms and, when it isn't an ordinary hit,
// the HitKind; rows that leave the last out keep EntryRow's default. The table is a template
// argument of plain_entry in flins.cpp, so it must remain a constant with static storage.
inline constexpr EntryRow kRows[] = {
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP1)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP2)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP3)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP4)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP5)}},
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP6)}},
    {Element::Physical, SkillType::PlungingAttackInAction, {atk(kNormalP8)}},
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP9)}},
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP10)}},
    {Element::Electro, SkillType::NormalAttack, {atk(kSkillP1)}},
    {Element::Electro, SkillType::NormalAttack, {atk(kSkillP2)}},
    {Element::Electro, SkillType::NormalAttack, {atk(kSkillP3)}},
    {Element::Electro, SkillType::NormalAttack, {atk(kSkillP4)}},
    {Element::Electro, SkillType::NormalAttack, {atk(kSkillP5)}},
    {Element::Electro, SkillType::ChargedAttack, {atk(kSkillP6)}},
    {Element::Electro, SkillType::ElementalSkill, {atk(kSkillP7)}},
    {Element::Electro, SkillType::ElementalBurst, {atk(kBurstP1)}},
    {Element::Electro, SkillType::ElementalBurst, {atk(kBurstP2)}, HitKind::LunarCharged},
    {Element::Electro, SkillType::ElementalBurst, {atk(kBurstP3)}, HitKind::LunarCharged},
    {Element::Electro, SkillType::ElementalBurst, {atk(kBurstP6)}, HitKind::LunarCharged},
    {Element::Electro, SkillType::ElementalBurst, {atk(kBurstP7)}, HitKind::LunarCharged},
    {Element::Electro, SkillType::NormalAttack, {atk_const(0.5)}, HitKind::LunarCharged},
};
// Ties the row count to the last enumerator, 21, plus one. It stops a build after a row is added
// or dropped, but two swapped rows still pass, so check the order by hand.
static_assert(std::size(kRows) == 22);

}  // namespace zelo::flins
