// RaidenShogun: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows, in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/electro_cryo/data/gen_entries.py; edit the behaviour in
// raiden_shogun.cpp, not here.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::raiden_shogun {

using namespace zelo::rows;

// Carries the multipliers of Raiden Shogun's twenty-four hits together with the rates that
// damage_entry in raiden_shogun.cpp reads directly. A hit starts from its row in kRows, applied at
// the character's talent levels. For rows marked ElementalBurst, damage_entry then adds Resolve
// from kBurstP2 or kBurstP3, the Eye's bonus from kSkillP4 and the second constellation's defence
// penetration. The skill type in a row therefore decides which extras the hit can receive, and
// Entry has to match the row order for Q1 to be recognised.
inline constexpr Param kNormalP1 = {{0.3965, 0.4287, 0.461, 0.5071, 0.5394, 0.5763, 0.627, 0.6777, 0.7284, 0.7837, 0.8471, 0.9216, 0.9962, 1.0707, 1.152}, TalentGroup::Normal};
inline constexpr Param kNormalP2 = {{0.3973, 0.4297, 0.462, 0.5082, 0.5405, 0.5775, 0.6283, 0.6791, 0.73, 0.7854, 0.8489, 0.9236, 0.9983, 1.073, 1.1545}, TalentGroup::Normal};
inline constexpr Param kNormalP3 = {{0.4988, 0.5394, 0.58, 0.638, 0.6786, 0.725, 0.7888, 0.8526, 0.9164, 0.986, 1.0658, 1.1595, 1.2533, 1.3471, 1.4494}, TalentGroup::Normal};
// Same numbers as kNormalP5, because Normal41 and Normal42 are two equal hits with an entry each.
// Together they make 0.5729 * 2 = 1.1458 of ATK in the tenth column.
inline constexpr Param kNormalP4 = {{0.2898, 0.3134, 0.337, 0.3707, 0.3943, 0.4213, 0.4583, 0.4954, 0.5325, 0.5729, 0.6192, 0.6737, 0.7282, 0.7827, 0.8422}, TalentGroup::Normal};
inline constexpr Param kNormalP5 = {{0.2898, 0.3134, 0.337, 0.3707, 0.3943, 0.4213, 0.4583, 0.4954, 0.5325, 0.5729, 0.6192, 0.6737, 0.7282, 0.7827, 0.8422}, TalentGroup::Normal};
inline constexpr Param kNormalP6 = {{0.6545, 0.7077, 0.761, 0.8371, 0.8904, 0.9513, 1.035, 1.1187, 1.2024, 1.2937, 1.3983, 1.5214, 1.6444, 1.7675, 1.9017}, TalentGroup::Normal};
inline constexpr Param kNormalP7 = {{0.9959, 1.0769, 1.158, 1.2738, 1.3549, 1.4475, 1.5749, 1.7023, 1.8296, 1.9686, 2.1278, 2.3151, 2.5023, 2.6896, 2.8938}, TalentGroup::Normal};
inline constexpr Param kNormalP9 = {{0.6393, 0.6914, 0.7434, 0.8177, 0.8698, 0.9293, 1.011, 1.0928, 1.1746, 1.2638, 1.353, 1.4422, 1.5314, 1.6206, 1.7098}, TalentGroup::Normal};
inline constexpr Param kNormalP10 = {{1.2784, 1.3824, 1.4865, 1.6351, 1.7392, 1.8581, 2.0216, 2.1851, 2.3486, 2.527, 2.7054, 2.8838, 3.0622, 3.2405, 3.4189}, TalentGroup::Normal};
inline constexpr Param kNormalP11 = {{1.5968, 1.7267, 1.8567, 2.0424, 2.1723, 2.3209, 2.5251, 2.7293, 2.9336, 3.1564, 3.3792, 3.602, 3.8248, 4.0476, 4.2704}, TalentGroup::Normal};
inline constexpr Param kSkillP1 = {{1.172, 1.2599, 1.3478, 1.465, 1.5529, 1.6408, 1.758, 1.8752, 1.9924, 2.1096, 2.2268, 2.344, 2.4905, 2.637, 2.7835}, TalentGroup::Skill};
inline constexpr Param kSkillP2 = {{0.42, 0.4515, 0.483, 0.525, 0.5565, 0.588, 0.63, 0.672, 0.714, 0.756, 0.798, 0.84, 0.8925, 0.945, 0.9975}, TalentGroup::Skill};
inline constexpr Param kSkillP4 = {{0.0022, 0.0023, 0.0024, 0.0025, 0.0026, 0.0027, 0.0028, 0.0029, 0.003, 0.003, 0.003, 0.003, 0.003, 0.003, 0.003}, TalentGroup::Skill};
inline constexpr Param kBurstP1 = {{4.008, 4.3086, 4.6092, 5.01, 5.3106, 5.6112, 6.012, 6.4128, 6.8136, 7.2144, 7.6152, 8.016, 8.517, 9.018, 9.519}, TalentGroup::Burst};
// ATK ratio that each Resolve stack adds to Q1 alone. Stacks are clamped to 0 to 60, so at the
// tenth column the most is 60 * 0.07 = 4.2, which lifts Q1 from 7.2144 to 11.4144.
inline constexpr Param kBurstP2 = {{0.0389, 0.0418, 0.0447, 0.0486, 0.0515, 0.0544, 0.0583, 0.0622, 0.0661, 0.07, 0.0739, 0.0778, 0.0826, 0.0875, 0.0923}, TalentGroup::Burst};
// The per-stack ratio for the burst entries other than Q1. At the tenth column 60 stacks add 60 *
// 0.0131 = 0.786, taking QNormal1 from 0.7982 to 1.5842. The values are small, so rounding to 4
// decimals is felt more once multiplied by 60.
inline constexpr Param kBurstP3 = {{0.0073, 0.0078, 0.0084, 0.0091, 0.0096, 0.0102, 0.0109, 0.0116, 0.0123, 0.0131, 0.0138, 0.0145, 0.0154, 0.0163, 0.0172}, TalentGroup::Burst};
// From here on the tables hold the attacks made during the burst. They carry the Burst group, so
// the burst talent raises them and the normal-attack talent does not.
inline constexpr Param kBurstP5 = {{0.4474, 0.4779, 0.5084, 0.5491, 0.5796, 0.6151, 0.6609, 0.7066, 0.7524, 0.7982, 0.8439, 0.8897, 0.9354, 0.9812, 1.0269}, TalentGroup::Burst};
inline constexpr Param kBurstP6 = {{0.4396, 0.4695, 0.4995, 0.5395, 0.5694, 0.6044, 0.6494, 0.6943, 0.7393, 0.7842, 0.8292, 0.8741, 0.9191, 0.964, 1.009}, TalentGroup::Burst};
inline constexpr Param kBurstP7 = {{0.5382, 0.5749, 0.6116, 0.6605, 0.6972, 0.74, 0.7951, 0.8501, 0.9052, 0.9602, 1.0153, 1.0703, 1.1254, 1.1804, 1.2355}, TalentGroup::Burst};
inline constexpr Param kBurstP8 = {{0.3089, 0.3299, 0.351, 0.3791, 0.4001, 0.4247, 0.4563, 0.4879, 0.5195, 0.5511, 0.5827, 0.6143, 0.6458, 0.6774, 0.709}, TalentGroup::Burst};
inline constexpr Param kBurstP9 = {{0.3098, 0.3309, 0.352, 0.3802, 0.4013, 0.4259, 0.4576, 0.4893, 0.521, 0.5526, 0.5843, 0.616, 0.6477, 0.6794, 0.711}, TalentGroup::Burst};
inline constexpr Param kBurstP10 = {{0.7394, 0.7899, 0.8403, 0.9075, 0.9579, 1.0167, 1.0924, 1.168, 1.2436, 1.3192, 1.3948, 1.4705, 1.5461, 1.6217, 1.6973}, TalentGroup::Burst};
inline constexpr Param kBurstP11 = {{0.616, 0.658, 0.7, 0.756, 0.798, 0.847, 0.91, 0.973, 1.036, 1.099, 1.162, 1.225, 1.288, 1.351, 1.414}, TalentGroup::Burst};
inline constexpr Param kBurstP12 = {{0.7436, 0.7943, 0.845, 0.9126, 0.9633, 1.0225, 1.0985, 1.1746, 1.2506, 1.3267, 1.4027, 1.4788, 1.5548, 1.6309, 1.7069}, TalentGroup::Burst};
// This and the next two repeat the numbers of kNormalP9 to kNormalP11 but belong to the Burst
// group. They cannot be merged: with normal attack at level 1 and burst at level 10, Plunging1
// reads 0.6393 and QPlunging1 reads 1.2638.
inline constexpr Param kBurstP14 = {{0.6393, 0.6914, 0.7434, 0.8177, 0.8698, 0.9293, 1.011, 1.0928, 1.1746, 1.2638, 1.353, 1.4422, 1.5314, 1.6206, 1.7098}, TalentGroup::Burst};
inline constexpr Param kBurstP15 = {{1.2784, 1.3824, 1.4865, 1.6351, 1.7392, 1.8581, 2.0216, 2.1851, 2.3486, 2.527, 2.7054, 2.8838, 3.0622, 3.2405, 3.4189}, TalentGroup::Burst};
inline constexpr Param kBurstP16 = {{1.5968, 1.7267, 1.8567, 2.0424, 2.1723, 2.3209, 2.5251, 2.7293, 2.9336, 3.1564, 3.3792, 3.602, 3.8248, 4.0476, 4.2704}, TalentGroup::Burst};

// Positions in kRows, grouped as normal-talent attacks, skill, burst strike and the attacks made
// during the burst.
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
  // The one entry that damage_entry singles out by name, to choose kBurstP2 over kBurstP3. If its
  // row moved, the large per-stack ratio would go to a different hit.
  Q1 = 12,
  QNormal1 = 13,
  QNormal2 = 14,
  QNormal3 = 15,
  QNormal41 = 16,
  QNormal42 = 17,
  QNormal5 = 18,
  // QCharged11 and QCharged12 are two hits with a row each, and Resolve is added to both. No entry
  // here holds their sum.
  QCharged11 = 19,
  QCharged12 = 20,
  QPlunging1 = 21,
  QPlunging2 = 22,
  QPlunging3 = 23,
};

// The rows from Q1 to the end are all Electro and ElementalBurst, including the normal, charged
// and plunging attacks of the burst. damage_entry returns early for any other skill type, so
// marking QNormal1 as NormalAttack would cost it Resolve, the Eye's bonus and the defence
// penetration.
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
    {Element::Electro, SkillType::ElementalSkill, {atk(kSkillP1)}},
    {Element::Electro, SkillType::ElementalSkill, {atk(kSkillP2)}},
    {Element::Electro, SkillType::ElementalBurst, {atk(kBurstP1)}},
    {Element::Electro, SkillType::ElementalBurst, {atk(kBurstP5)}},
    {Element::Electro, SkillType::ElementalBurst, {atk(kBurstP6)}},
    {Element::Electro, SkillType::ElementalBurst, {atk(kBurstP7)}},
    {Element::Electro, SkillType::ElementalBurst, {atk(kBurstP8)}},
    {Element::Electro, SkillType::ElementalBurst, {atk(kBurstP9)}},
    {Element::Electro, SkillType::ElementalBurst, {atk(kBurstP10)}},
    {Element::Electro, SkillType::ElementalBurst, {atk(kBurstP11)}},
    {Element::Electro, SkillType::ElementalBurst, {atk(kBurstP12)}},
    {Element::Electro, SkillType::ElementalBurst, {atk(kBurstP14)}},
    {Element::Electro, SkillType::ElementalBurst, {atk(kBurstP15)}},
    {Element::Electro, SkillType::ElementalBurst, {atk(kBurstP16)}},
};
// QPlunging3 = 23 is the highest index, so there have to be 24 rows. Equal counts do not prove
// equal order; compare rows with Entry by eye after a change.
static_assert(std::size(kRows) == 24);

}  // namespace zelo::raiden_shogun
