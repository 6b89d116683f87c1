// Sandrone: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows, in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/electro_cryo/data/gen_entries.py; edit the behaviour in
// sandrone.cpp, not here.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::sandrone {

using namespace zelo::rows;

// Multipliers are shares of ATK, one column per talent level from level 1 on. The group at the
// end, not the row's skill type, decides which talent's level is used.
inline constexpr Param kNormalP1 = {{0.7629, 0.825, 0.8871, 0.9758, 1.0378, 1.1088, 1.2064, 1.304, 1.4015, 1.508, 1.6144, 1.7209, 1.8273, 1.9338, 2.0402}, TalentGroup::Normal};
inline constexpr Param kNormalP2 = {{0.672, 0.7267, 0.7814, 0.8595, 0.9142, 0.9767, 1.0627, 1.1486, 1.2345, 1.3283, 1.4221, 1.5158, 1.6096, 1.7034, 1.7971}, TalentGroup::Normal};
inline constexpr Param kNormalP3 = {{1.028, 1.1117, 1.1954, 1.3149, 1.3986, 1.4942, 1.6257, 1.7572, 1.8887, 2.0322, 2.1756, 2.3191, 2.4625, 2.606, 2.7494}, TalentGroup::Normal};
inline constexpr Param kNormalP4 = {{0.43, 0.465, 0.5, 0.55, 0.585, 0.625, 0.68, 0.735, 0.79, 0.85, 0.91, 0.97, 1.03, 1.09, 1.15}, TalentGroup::Normal};
inline constexpr Param kNormalP5 = {{1.2255, 1.3253, 1.425, 1.5675, 1.6673, 1.7813, 1.938, 2.0948, 2.2515, 2.4225, 2.5935, 2.7645, 2.9355, 3.1065, 3.2775}, TalentGroup::Normal};
// P5 is the ordinary second charged beam and P6 its Stellar-Conduct form. The latter is smaller,
// 0.817 against 1.2255 at level 1, but its row is marked as another kind of hit, so the two can't
// be compared by multiplier alone.
inline constexpr Param kNormalP6 = {{0.817, 0.8835, 0.95, 1.045, 1.1115, 1.1875, 1.292, 1.3965, 1.501, 1.615, 1.729, 1.843, 1.957, 2.071, 2.185}, TalentGroup::Normal};
inline constexpr Param kNormalP7 = {{0.43, 0.465, 0.5, 0.55, 0.585, 0.625, 0.68, 0.735, 0.79, 0.85, 0.91, 0.97, 1.03, 1.09, 1.15}, TalentGroup::Normal};
inline constexpr Param kNormalP8 = {{0.7459, 0.8066, 0.8673, 0.954, 1.0147, 1.0841, 1.1795, 1.2749, 1.3703, 1.4744, 1.5785, 1.6826, 1.7866, 1.8907, 1.9948}, TalentGroup::Normal};
inline constexpr Param kNormalP9 = {{1.4914, 1.6128, 1.7342, 1.9077, 2.0291, 2.1678, 2.3586, 2.5493, 2.7401, 2.9482, 3.1563, 3.3644, 3.5725, 3.7806, 3.9887}, TalentGroup::Normal};
inline constexpr Param kNormalP10 = {{1.8629, 2.0145, 2.1662, 2.3828, 2.5344, 2.7077, 2.946, 3.1842, 3.4225, 3.6825, 3.9424, 4.2023, 4.4623, 4.7222, 4.9821}, TalentGroup::Normal};
inline constexpr Param kSkillP1 = {{0.324, 0.3483, 0.3726, 0.405, 0.4293, 0.4536, 0.486, 0.5184, 0.5508, 0.5832, 0.6156, 0.648, 0.6885, 0.729, 0.7695}, TalentGroup::Skill};
// The base of E1Stellar. With decoding_above_50 set, the first passive adds 3.0 times the row on
// top of it: at level 1, 0.216 + 0.648 = 0.864, the 400% in all.
inline constexpr Param kSkillP2 = {{0.216, 0.2322, 0.2484, 0.27, 0.2862, 0.3024, 0.324, 0.3456, 0.3672, 0.3888, 0.4104, 0.432, 0.459, 0.486, 0.513}, TalentGroup::Skill};
inline constexpr Param kBurstP1 = {{0.8822, 0.9483, 1.0145, 1.1027, 1.1689, 1.235, 1.3232, 1.4115, 1.4997, 1.5879, 1.6761, 1.7643, 1.8746, 1.9849, 2.0951}, TalentGroup::Burst};
inline constexpr Param kBurstP2 = {{3.308, 3.5561, 3.8042, 4.135, 4.3831, 4.6312, 4.962, 5.2928, 5.6236, 5.9544, 6.2852, 6.616, 7.0295, 7.443, 7.8565}, TalentGroup::Burst};
// The base of Q2Stellar, which the first passive raises by a tenth per Refined Tactics stack. Ten
// stacks add the whole row again, so level 1 goes from 2.2053 to 4.4106.
inline constexpr Param kBurstP3 = {{2.2053, 2.3707, 2.5361, 2.7567, 2.9221, 3.0875, 3.308, 3.5285, 3.7491, 3.9696, 4.1901, 4.4107, 4.6863, 4.962, 5.2377}, TalentGroup::Burst};

// Positions in kRows, compared with the plain int index in damage_entry. Ordinary and Stellar
// forms of a hit are separate entries, so the caller's index settles which one is computed.
enum Entry : int {
  Normal1 = 0,
  Normal2 = 1,
  Normal3 = 2,
  Charged1 = 3,
  Charged2 = 4,
  Charged2Stellar = 5,
  Charged3 = 6,
  Plunging1 = 7,
  Plunging2 = 8,
  Plunging3 = 9,
  E1 = 10,
  E1Stellar = 11,
  Q1 = 12,
  Q2 = 13,
  Q2Stellar = 14,
  // A Stellar-Conduct hit despite having no Stellar in its name. Its row has no skill type and a
  // constant 1.25 that no talent level changes.
  CannonC4 = 15,
  ClusterC6 = 16,
  // Shares the second constellation's crit damage with Charged2Stellar: 0.4 alone, and 0.4 + 0.2 *
  // 3 = 1.0 at three stacks. ClusterC6, the ordinary form, gets none.
  ClusterStellarC6 = 17,
};

// The optional last field marks direct Stellar-Conduct hits; rows without it keep the default
// kind. Dropping it from a Stellar row would still compile but turn the hit into an ordinary Cryo
// one.
inline constexpr EntryRow kRows[] = {
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP1)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP2)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP3)}},
    {Element::Cryo, SkillType::ChargedAttack, {atk(kNormalP4)}},
    {Element::Cryo, SkillType::ChargedAttack, {atk(kNormalP5)}},
    {Element::Cryo, SkillType::ChargedAttack, {atk(kNormalP6)}, HitKind::StellarConduct},
    {Element::Cryo, SkillType::ChargedAttack, {atk(kNormalP7)}},
    {Element::Physical, SkillType::PlungingAttackInAction, {atk(kNormalP8)}},
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP9)}},
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP10)}},
    {Element::Cryo, SkillType::ElementalSkill, {atk(kSkillP1)}},
    {Element::Cryo, SkillType::ElementalSkill, {atk(kSkillP2)}, HitKind::StellarConduct},
    {Element::Cryo, SkillType::ElementalBurst, {atk(kBurstP1)}},
    {Element::Cryo, SkillType::ElementalBurst, {atk(kBurstP2)}},
    {Element::Cryo, SkillType::ElementalBurst, {atk(kBurstP3)}, HitKind::StellarConduct},
    {Element::Cryo, SkillType::NoneType, {atk_const(1.25)}, HitKind::StellarConduct},
    {Element::Cryo, SkillType::ChargedAttack, {atk_const(1)}},
    {Element::Cryo, SkillType::ChargedAttack, {atk_const(0.8)}, HitKind::StellarConduct},
};
// Guards the number of rows only; their order has to match Entry.
static_assert(std::size(kRows) == 18);

}  // namespace zelo::sandrone
