// Cyno: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows, in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/electro_cryo/data/gen_entries.py; edit the behaviour in
// cyno.cpp, not here.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::cyno {

using namespace zelo::rows;

// Describes twenty hits as data, plus one stat value that is not a hit. In cyno.cpp, damage_entry
// picks a row by index, lets apply_row turn it into a hit at the character's talent levels, and
// then adds passive bonuses chosen by comparing the index with Entry names. The enum values
// therefore steer both the table lookup and the bonuses, and a wrong number would misplace both.
// The create_effect function reads kBurstP12 on its own path, before any row is involved.
inline constexpr Param kNormalP1 = {{0.4926, 0.5327, 0.5728, 0.63, 0.6701, 0.716, 0.779, 0.842, 0.905, 0.9737, 1.0424, 1.1112, 1.1799, 1.2486, 1.3173}, TalentGroup::Normal};
inline constexpr Param kNormalP2 = {{0.4792, 0.5182, 0.5572, 0.6129, 0.6519, 0.6965, 0.7578, 0.8191, 0.8804, 0.9473, 1.0141, 1.081, 1.1479, 1.2147, 1.2816}, TalentGroup::Normal};
// First half of Normal3, with kNormalP4 as the other term: 0.2931 + 0.2931 = 0.5862 of ATK in the
// first column.
inline constexpr Param kNormalP3 = {{0.2931, 0.3169, 0.3408, 0.3748, 0.3987, 0.426, 0.4634, 0.5009, 0.5384, 0.5793, 0.6202, 0.6611, 0.702, 0.7429, 0.7838}, TalentGroup::Normal};
inline constexpr Param kNormalP4 = {{0.2931, 0.3169, 0.3408, 0.3748, 0.3987, 0.426, 0.4634, 0.5009, 0.5384, 0.5793, 0.6202, 0.6611, 0.702, 0.7429, 0.7838}, TalentGroup::Normal};
// Feeds Normal4, since Normal3 has already used up two tables; from here the suffix runs one ahead
// of the entry number.
inline constexpr Param kNormalP5 = {{0.7589, 0.8207, 0.8825, 0.9707, 1.0325, 1.1031, 1.2001, 1.2972, 1.3943, 1.5002, 1.6061, 1.712, 1.8178, 1.9237, 2.0296}, TalentGroup::Normal};
inline constexpr Param kNormalP6 = {{1.2238, 1.3234, 1.423, 1.5653, 1.6649, 1.7788, 1.9353, 2.0918, 2.2483, 2.4191, 2.5899, 2.7606, 2.9314, 3.1021, 3.2729}, TalentGroup::Normal};
inline constexpr Param kNormalP8 = {{0.6393, 0.6914, 0.7434, 0.8177, 0.8698, 0.9293, 1.011, 1.0928, 1.1746, 1.2638, 1.353, 1.4422, 1.5314, 1.6206, 1.7098}, TalentGroup::Normal};
inline constexpr Param kNormalP9 = {{1.2784, 1.3824, 1.4865, 1.6351, 1.7392, 1.8581, 2.0216, 2.1851, 2.3486, 2.527, 2.7054, 2.8838, 3.0622, 3.2405, 3.4189}, TalentGroup::Normal};
inline constexpr Param kNormalP10 = {{1.5968, 1.7267, 1.8567, 2.0424, 2.1723, 2.3209, 2.5251, 2.7293, 2.9336, 3.1564, 3.3792, 3.602, 3.8248, 4.0476, 4.2704}, TalentGroup::Normal};
inline constexpr Param kSkillP1 = {{1.304, 1.4018, 1.4996, 1.63, 1.7278, 1.8256, 1.956, 2.0864, 2.2168, 2.3472, 2.4776, 2.608, 2.771, 2.934, 3.097}, TalentGroup::Skill};
inline constexpr Param kSkillP2 = {{1.568, 1.6856, 1.8032, 1.96, 2.0776, 2.1952, 2.352, 2.5088, 2.6656, 2.8224, 2.9792, 3.136, 3.332, 3.528, 3.724}, TalentGroup::Skill};
inline constexpr Param kBurstP1 = {{0.7828, 0.8466, 0.9103, 1.0013, 1.065, 1.1378, 1.238, 1.3381, 1.4382, 1.5475, 1.6567, 1.7659, 1.8752, 1.9844, 2.0936}, TalentGroup::Burst};
inline constexpr Param kBurstP2 = {{0.8247, 0.8918, 0.9589, 1.0548, 1.122, 1.1987, 1.3042, 1.4096, 1.5151, 1.6302, 1.7453, 1.8603, 1.9754, 2.0905, 2.2056}, TalentGroup::Burst};
inline constexpr Param kBurstP3 = {{1.0463, 1.1315, 1.2167, 1.3383, 1.4235, 1.5208, 1.6547, 1.7885, 1.9223, 2.0683, 2.2143, 2.3603, 2.5063, 2.6523, 2.7983}, TalentGroup::Burst};
// Paired with kBurstP5 in the QNormal4 row, which makes 2 x 0.5169 = 1.0338 of ATK in the first
// column.
inline constexpr Param kBurstP4 = {{0.5169, 0.559, 0.6011, 0.6612, 0.7033, 0.7514, 0.8175, 0.8836, 0.9497, 1.0219, 1.094, 1.1661, 1.2383, 1.3104, 1.3825}, TalentGroup::Burst};
inline constexpr Param kBurstP5 = {{0.5169, 0.559, 0.6011, 0.6612, 0.7033, 0.7514, 0.8175, 0.8836, 0.9497, 1.0219, 1.094, 1.1661, 1.2383, 1.3104, 1.3825}, TalentGroup::Burst};
inline constexpr Param kBurstP6 = {{1.3084, 1.4149, 1.5215, 1.6736, 1.7801, 1.9018, 2.0692, 2.2365, 2.4039, 2.5865, 2.769, 2.9516, 3.1342, 3.3168, 3.4993}, TalentGroup::Burst};
inline constexpr Param kBurstP7 = {{1.0105, 1.0928, 1.175, 1.2925, 1.3748, 1.4688, 1.598, 1.7273, 1.8565, 1.9975, 2.1385, 2.2795, 2.4205, 2.5615, 2.7025}, TalentGroup::Burst};
// P9 to P11 repeat the numbers of kNormalP8 to kNormalP10 but belong to the Burst group, so
// burst-state plunges follow the burst level and the ordinary ones the normal attack level.
// Merging the copies would tie both to one talent.
inline constexpr Param kBurstP9 = {{0.6393, 0.6914, 0.7434, 0.8177, 0.8698, 0.9293, 1.011, 1.0928, 1.1746, 1.2638, 1.353, 1.4422, 1.5314, 1.6206, 1.7098}, TalentGroup::Burst};
inline constexpr Param kBurstP10 = {{1.2784, 1.3824, 1.4865, 1.6351, 1.7392, 1.8581, 2.0216, 2.1851, 2.3486, 2.527, 2.7054, 2.8838, 3.0622, 3.2405, 3.4189}, TalentGroup::Burst};
inline constexpr Param kBurstP11 = {{1.5968, 1.7267, 1.8567, 2.0424, 2.1723, 2.3209, 2.5251, 2.7293, 2.9336, 3.1564, 3.3792, 3.602, 3.8248, 4.0476, 4.2704}, TalentGroup::Burst};
// A flat amount of Elemental Mastery, not an ATK ratio. create_effect reads it through value()
// when the after_q option is set, and no row refers to it. With 100 in each column, the burst
// level does not change the result.
inline constexpr Param kBurstP12 = {{100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100}, TalentGroup::Burst};

// The enum is unscoped with int underneath, so cyno.cpp can compare its plain int index with these
// names directly.
enum Entry : int {
  Normal1 = 0,
  Normal2 = 1,
  Normal3 = 2,
  Normal4 = 3,
  Charged1 = 4,
  Plunging1 = 5,
  Plunging2 = 6,
  Plunging3 = 7,
  // E1 and E2 are the two entries that receive the 0.35 bonus, given the first passive and the
  // under_judication option.
  E1 = 8,
  E2 = 9,
  // Its row uses atk_const(1), a fixed 100% of ATK that no talent level changes. With the second
  // passive, damage_entry adds 2.5 times mastery, so 200 mastery contributes 500.
  E3 = 10,
  // QNormal1 to QNormal5 must stay contiguous, because is_pathclearer_normal tests the range 11 to
  // 15. Those entries gain 1.5 times mastery with the second passive; an entry placed between them
  // would gain it too.
  QNormal1 = 11,
  QNormal2 = 12,
  QNormal3 = 13,
  QNormal4 = 14,
  QNormal5 = 15,
  // Sits just past the tested range, so this entry and the burst plunges get no mastery term.
  QCharged1 = 16,
  QPlunging1 = 17,
  QPlunging2 = 18,
  QPlunging3 = 19,
};

// Rows 0 to 7 are Physical, the rest Electro. The burst-state attacks keep the categories
// NormalAttack, ChargedAttack and the plunging types, while their numbers come from the Burst
// group.
inline constexpr EntryRow kRows[] = {
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP1)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP2)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP3), atk(kNormalP4)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP5)}},
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP6)}},
    {Element::Physical, SkillType::PlungingAttackInAction, {atk(kNormalP8)}},
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP9)}},
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP10)}},
    {Element::Electro, SkillType::ElementalSkill, {atk(kSkillP1)}},
    {Element::Electro, SkillType::ElementalSkill, {atk(kSkillP2)}},
    {Element::Electro, SkillType::ElementalSkill, {atk_const(1)}},
    {Element::Electro, SkillType::NormalAttack, {atk(kBurstP1)}},
    {Element::Electro, SkillType::NormalAttack, {atk(kBurstP2)}},
    {Element::Electro, SkillType::NormalAttack, {atk(kBurstP3)}},
    {Element::Electro, SkillType::NormalAttack, {atk(kBurstP4), atk(kBurstP5)}},
    {Element::Electro, SkillType::NormalAttack, {atk(kBurstP6)}},
    {Element::Electro, SkillType::ChargedAttack, {atk(kBurstP7)}},
    {Element::Electro, SkillType::PlungingAttackInAction, {atk(kBurstP9)}},
    {Element::Electro, SkillType::PlungingAttackOnGround, {atk(kBurstP10)}},
    {Element::Electro, SkillType::PlungingAttackOnGround, {atk(kBurstP11)}},
};
// 20 is QPlunging3 + 1, which ties the row count to the last enum value.
static_assert(std::size(kRows) == 20);

}  // namespace zelo::cyno
