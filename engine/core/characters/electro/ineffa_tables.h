// Ineffa: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows, in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/electro_cryo/data/gen_entries.py; edit the behaviour in
// ineffa.cpp, not here.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::ineffa {

using namespace zelo::rows;

inline constexpr Param kNormalP1 = {{0.3484, 0.3767, 0.4051, 0.4456, 0.4739, 0.5063, 0.5509, 0.5954, 0.64, 0.6886, 0.7372, 0.7858, 0.8344, 0.883, 0.9316}, TalentGroup::Normal};
inline constexpr Param kNormalP2 = {{0.3422, 0.3701, 0.3979, 0.4377, 0.4656, 0.4974, 0.5412, 0.5849, 0.6287, 0.6765, 0.7242, 0.772, 0.8197, 0.8675, 0.9152}, TalentGroup::Normal};
// P3 and P4 hold the same values but aren't duplicates to merge: the Normal3 row adds both. In the
// first place that makes 0.2276 + 0.2276 = 0.4552 of ATK.
inline constexpr Param kNormalP3 = {{0.2276, 0.2461, 0.2646, 0.2911, 0.3096, 0.3308, 0.3599, 0.389, 0.4181, 0.4498, 0.4816, 0.5133, 0.5451, 0.5768, 0.6086}, TalentGroup::Normal};
inline constexpr Param kNormalP4 = {{0.2276, 0.2461, 0.2646, 0.2911, 0.3096, 0.3308, 0.3599, 0.389, 0.4181, 0.4498, 0.4816, 0.5133, 0.5451, 0.5768, 0.6086}, TalentGroup::Normal};
inline constexpr Param kNormalP5 = {{0.5607, 0.6063, 0.652, 0.7171, 0.7628, 0.8149, 0.8867, 0.9584, 1.0301, 1.1083, 1.1865, 1.2648, 1.343, 1.4213, 1.4995}, TalentGroup::Normal};
inline constexpr Param kNormalP6 = {{0.9494, 1.0267, 1.104, 1.2144, 1.2917, 1.38, 1.5014, 1.6229, 1.7443, 1.8768, 2.0093, 2.1418, 2.2742, 2.4067, 2.5392}, TalentGroup::Normal};
inline constexpr Param kNormalP8 = {{0.6393, 0.6914, 0.7434, 0.8177, 0.8698, 0.9293, 1.011, 1.0928, 1.1746, 1.2638, 1.353, 1.4422, 1.5314, 1.6206, 1.7098}, TalentGroup::Normal};
inline constexpr Param kNormalP9 = {{1.2784, 1.3824, 1.4865, 1.6351, 1.7392, 1.8581, 2.0216, 2.1851, 2.3486, 2.527, 2.7054, 2.8838, 3.0622, 3.2405, 3.4189}, TalentGroup::Normal};
inline constexpr Param kNormalP10 = {{1.5968, 1.7267, 1.8567, 2.0424, 2.1723, 2.3209, 2.5251, 2.7293, 2.9336, 3.1564, 3.3792, 3.602, 3.8248, 4.0476, 4.2704}, TalentGroup::Normal};
inline constexpr Param kSkillP1 = {{0.864, 0.9288, 0.9936, 1.08, 1.1448, 1.2096, 1.296, 1.3824, 1.4688, 1.5552, 1.6416, 1.728, 1.836, 1.944, 2.052}, TalentGroup::Skill};
inline constexpr Param kSkillP2 = {{2.2118, 2.3777, 2.5436, 2.7648, 2.9307, 3.0966, 3.3178, 3.5389, 3.7601, 3.9813, 4.2025, 4.4237, 4.7002, 4.9766, 5.2531}, TalentGroup::Skill};
// Unlike its neighbours this holds flat points, not fractions of ATK, so the row wraps it in
// flat(). Put through atk(), it would multiply ATK by more than a thousand.
inline constexpr Param kSkillP3 = {{1386.6759, 1525.3628, 1675.6068, 1837.4082, 2010.7667, 2195.6826, 2392.1558, 2600.186, 2819.7734, 3050.9182, 3293.6204, 3547.8796, 3813.696, 4091.0698, 4380.0005}, TalentGroup::Skill};
inline constexpr Param kSkillP4 = {{0.96, 1.032, 1.104, 1.2, 1.272, 1.344, 1.44, 1.536, 1.632, 1.728, 1.824, 1.92, 2.04, 2.16, 2.28}, TalentGroup::Skill};
inline constexpr Param kBurstP1 = {{6.768, 7.2756, 7.7832, 8.46, 8.9676, 9.4752, 10.152, 10.8288, 11.5056, 12.1824, 12.8592, 13.536, 14.382, 15.228, 16.074}, TalentGroup::Burst};

// As in the table below, order is the contract: the value is the index plain_entry<kRows> looks
// up. These unscoped names, and kRows itself, also exist in zelo::flins; a source with using
// directives for both namespaces would find them ambiguous.
enum Entry : int {
  Normal1 = 0,
  Normal2 = 1,
  Normal3 = 2,
  Normal4 = 3,
  Charged1 = 4,
  Plunging1 = 5,
  Plunging2 = 6,
  Plunging3 = 7,
  E1 = 8,
  // The shield adds an ATK share to flat points: with 2000 ATK and the first values, 2.2118 × 2000
  // + 1386.6759 = 5810.2759 before any shield bonus. HitKind::Shield marks the result as
  // absorption, not damage.
  EShield = 9,
  E2 = 10,
  Q1 = 11,
  // This and the two entries after it use atk_const, so no talent level changes them. With 2000
  // ATK they start from 1300, 6000 and 2700. Their skill types differ (skill, burst and none),
  // although all three are Lunar-Charged.
  Talent1 = 12,
  QC2 = 13,
  C6 = 14,
};

// Terms inside the inner braces are summed into one result, which is how Normal3 and EShield each
// read two Params. The skill type doesn't choose the level; the Param's TalentGroup does.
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
    {Element::Electro, SkillType::NoneType, {atk(kSkillP2), flat(kSkillP3)}, HitKind::Shield},
    {Element::Electro, SkillType::ElementalSkill, {atk(kSkillP4)}},
    {Element::Electro, SkillType::ElementalBurst, {atk(kBurstP1)}},
    {Element::Electro, SkillType::ElementalSkill, {atk_const(0.65)}, HitKind::LunarCharged},
    {Element::Electro, SkillType::ElementalBurst, {atk_const(3)}, HitKind::LunarCharged},
    {Element::Electro, SkillType::NoneType, {atk_const(1.35)}, HitKind::LunarCharged},
};
// Fifteen rows match enumerators 0 to 14. Only the count is checked here, so a reordered row
// compiles and gives another entry's numbers.
static_assert(std::size(kRows) == 15);

}  // namespace zelo::ineffa
