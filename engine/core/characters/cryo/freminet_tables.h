// Freminet: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows, in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/electro_cryo/data/gen_entries.py; edit the behaviour in
// freminet.cpp, not here.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::freminet {

using namespace zelo::rows;

// Begins the shares used by the normal, charged and plunging rows, which all follow the normal
// talent level. A column is a fraction of ATK, so 0.8424 stands for 84.24%, and it must not be
// written as a percentage.
inline constexpr Param kNormalP1 = {{0.8424, 0.9109, 0.9795, 1.0775, 1.146, 1.2244, 1.3321, 1.4399, 1.5476, 1.6652, 1.7827, 1.9002, 2.0178, 2.1353, 2.2529}, TalentGroup::Normal};
inline constexpr Param kNormalP2 = {{0.8068, 0.8724, 0.9381, 1.0319, 1.0976, 1.1726, 1.2758, 1.379, 1.4822, 1.5948, 1.7073, 1.8199, 1.9325, 2.045, 2.1576}, TalentGroup::Normal};
inline constexpr Param kNormalP3 = {{1.019, 1.102, 1.1849, 1.3034, 1.3864, 1.4812, 1.6115, 1.7418, 1.8722, 2.0144, 2.1566, 2.2988, 2.441, 2.5831, 2.7253}, TalentGroup::Normal};
inline constexpr Param kNormalP4 = {{1.238, 1.3388, 1.4396, 1.5835, 1.6843, 1.7995, 1.9578, 2.1162, 2.2746, 2.4473, 2.6201, 2.7928, 2.9656, 3.1383, 3.3111}, TalentGroup::Normal};
inline constexpr Param kNormalP5 = {{0.6252, 0.6761, 0.727, 0.7997, 0.8506, 0.9088, 0.9887, 1.0687, 1.1487, 1.2359, 1.3231, 1.4104, 1.4976, 1.5849, 1.6721}, TalentGroup::Normal};
inline constexpr Param kNormalP6 = {{1.1309, 1.223, 1.315, 1.4465, 1.5386, 1.6438, 1.7884, 1.9331, 2.0777, 2.2355, 2.3933, 2.5511, 2.7089, 2.8667, 3.0245}, TalentGroup::Normal};
inline constexpr Param kNormalP9 = {{0.7459, 0.8066, 0.8673, 0.954, 1.0147, 1.0841, 1.1795, 1.2749, 1.3703, 1.4744, 1.5785, 1.6826, 1.7866, 1.8907, 1.9948}, TalentGroup::Normal};
inline constexpr Param kNormalP10 = {{1.4914, 1.6128, 1.7342, 1.9077, 2.0291, 2.1678, 2.3586, 2.5493, 2.7401, 2.9482, 3.1563, 3.3644, 3.5725, 3.7806, 3.9887}, TalentGroup::Normal};
inline constexpr Param kNormalP11 = {{1.8629, 2.0145, 2.1662, 2.3828, 2.5344, 2.7077, 2.946, 3.1842, 3.4225, 3.6825, 3.9424, 4.2023, 4.4623, 4.7222, 4.9821}, TalentGroup::Normal};
inline constexpr Param kSkillP1 = {{0.8304, 0.8927, 0.955, 1.038, 1.1003, 1.1626, 1.2456, 1.3286, 1.4117, 1.4947, 1.5778, 1.6608, 1.7646, 1.8684, 1.9722}, TalentGroup::Skill};
// Belongs to E3, row 19, although its number suggests E2. E2 reads kSkillP3 instead.
inline constexpr Param kSkillP2 = {{0.144, 0.1548, 0.1656, 0.18, 0.1908, 0.2016, 0.216, 0.2304, 0.2448, 0.2592, 0.2736, 0.288, 0.306, 0.324, 0.342}, TalentGroup::Skill};
// Feeds E2 and, doubled, E2Mul2, so the two stay in step: 0.0716 and 0.1432 of ATK in the first
// column.
inline constexpr Param kSkillP3 = {{0.0716, 0.077, 0.0823, 0.0895, 0.0949, 0.1002, 0.1074, 0.1146, 0.1217, 0.1289, 0.136, 0.1432, 0.1522, 0.1611, 0.1701}, TalentGroup::Skill};
// Opens the run kSkillP4 to kSkillP11 that fills the EShatter rows. From EShatter0 to EShatter4
// the Cryo share falls while the Physical share rises: in the first column Cryo goes 2.0048,
// 1.0024, 0.7017, 0.401 and then none, and Physical goes none, 0.4869, 0.852, 1.2172, 2.4344.
inline constexpr Param kSkillP4 = {{2.0048, 2.1552, 2.3055, 2.506, 2.6564, 2.8067, 3.0072, 3.2077, 3.4082, 3.6086, 3.8091, 4.0096, 4.2602, 4.5108, 4.7614}, TalentGroup::Skill};
// Is the Cryo half of EShatter1; kSkillP6 is the Physical half. The halves stay in separate tables
// and rows because a row carries a single Element.
inline constexpr Param kSkillP5 = {{1.0024, 1.0776, 1.1528, 1.253, 1.3282, 1.4034, 1.5036, 1.6038, 1.7041, 1.8043, 1.9046, 2.0048, 2.1301, 2.2554, 2.3807}, TalentGroup::Skill};
inline constexpr Param kSkillP6 = {{0.4869, 0.5234, 0.5599, 0.6086, 0.6451, 0.6816, 0.7303, 0.779, 0.8277, 0.8764, 0.9251, 0.9738, 1.0346, 1.0955, 1.1563}, TalentGroup::Skill};
inline constexpr Param kSkillP7 = {{0.7017, 0.7543, 0.8069, 0.8771, 0.9297, 0.9824, 1.0525, 1.1227, 1.1929, 1.263, 1.3332, 1.4034, 1.4911, 1.5788, 1.6665}, TalentGroup::Skill};
inline constexpr Param kSkillP8 = {{0.852, 0.9159, 0.9798, 1.0651, 1.129, 1.1929, 1.2781, 1.3633, 1.4485, 1.5337, 1.6189, 1.7041, 1.8106, 1.9171, 2.0236}, TalentGroup::Skill};
inline constexpr Param kSkillP9 = {{0.401, 0.431, 0.4611, 0.5012, 0.5313, 0.5613, 0.6014, 0.6415, 0.6816, 0.7217, 0.7618, 0.8019, 0.852, 0.9022, 0.9523}, TalentGroup::Skill};
inline constexpr Param kSkillP10 = {{1.2172, 1.3085, 1.3998, 1.5215, 1.6128, 1.7041, 1.8258, 1.9475, 2.0692, 2.191, 2.3127, 2.4344, 2.5866, 2.7387, 2.8909}, TalentGroup::Skill};
// Is the all-Physical share of EShatter4, twice kSkillP10 in the first column: 2 * 1.2172 =
// 2.4344.
inline constexpr Param kSkillP11 = {{2.4344, 2.617, 2.7996, 3.043, 3.2256, 3.4082, 3.6516, 3.895, 4.1385, 4.3819, 4.6254, 4.8688, 5.1731, 5.4774, 5.7817}, TalentGroup::Skill};
inline constexpr Param kBurstP1 = {{3.184, 3.4228, 3.6616, 3.98, 4.2188, 4.4576, 4.776, 5.0944, 5.4128, 5.7312, 6.0496, 6.368, 6.766, 7.164, 7.562}, TalentGroup::Burst};

enum Entry : int {
  Normal1 = 0,
  Normal2 = 1,
  Normal3 = 2,
  Normal4 = 3,
  Charged1 = 4,
  Charged2 = 5,
  Plunging1 = 6,
  Plunging2 = 7,
  Plunging3 = 8,
  E1 = 9,
  E2 = 10,
  EShatter0 = 11,
  EShatter1Cryo = 12,
  EShatter1Physical = 13,
  EShatter2Cryo = 14,
  EShatter2Physical = 15,
  EShatter3Cryo = 16,
  EShatter3Physical = 17,
  EShatter4 = 18,
  E3 = 19,
  Q1 = 20,
  E2Mul2 = 21,
};

// Levels 1 to 3 of the shatter hit each take two rows, Cryo first and then Physical. damage_entry
// runs for one index at a time, so each half gets the bonuses by itself: with talent 2 at a rate
// of 1, both EShatter1Cryo and EShatter1Physical gain 0.4. The second argument of atk() scales the
// share, as in the last row.
inline constexpr EntryRow kRows[] = {
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP1)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP2)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP3)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP4)}},
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP5)}},
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP6)}},
    {Element::Physical, SkillType::PlungingAttackInAction, {atk(kNormalP9)}},
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP10)}},
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP11)}},
    {Element::Cryo, SkillType::ElementalSkill, {atk(kSkillP1)}},
    {Element::Cryo, SkillType::ElementalSkill, {atk(kSkillP3)}},
    {Element::Cryo, SkillType::ElementalSkill, {atk(kSkillP4)}},
    {Element::Cryo, SkillType::ElementalSkill, {atk(kSkillP5)}},
    {Element::Physical, SkillType::ElementalSkill, {atk(kSkillP6)}},
    {Element::Cryo, SkillType::ElementalSkill, {atk(kSkillP7)}},
    {Element::Physical, SkillType::ElementalSkill, {atk(kSkillP8)}},
    {Element::Cryo, SkillType::ElementalSkill, {atk(kSkillP9)}},
    {Element::Physical, SkillType::ElementalSkill, {atk(kSkillP10)}},
    {Element::Physical, SkillType::ElementalSkill, {atk(kSkillP11)}},
    {Element::Cryo, SkillType::ElementalSkill, {atk(kSkillP2)}},
    {Element::Cryo, SkillType::ElementalBurst, {atk(kBurstP1)}},
    {Element::Cryo, SkillType::ElementalSkill, {atk(kSkillP3, 2)}},
};
// Guards only the number of rows. After a change, also check that rows 11 to 18 are still the
// shatter hits, since the range test in freminet.cpp depends on it.
static_assert(std::size(kRows) == 22);

}  // namespace zelo::freminet
