// Ganyu: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows, in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/electro_cryo/data/gen_entries.py; edit the behaviour in
// ganyu.cpp, not here.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::ganyu {

using namespace zelo::rows;

// Opens the per-level shares of ATK for the bow hits. Every table up to kNormalP13 is tagged
// Normal, including those behind Cryo rows, because the group says which talent level to use and
// the element is set in kRows.
inline constexpr Param kNormalP1 = {{0.3173, 0.3432, 0.369, 0.4059, 0.4317, 0.4613, 0.5018, 0.5424, 0.583, 0.6273, 0.678, 0.7377, 0.7974, 0.857, 0.9221}, TalentGroup::Normal};
inline constexpr Param kNormalP2 = {{0.356, 0.385, 0.414, 0.4554, 0.4844, 0.5175, 0.563, 0.6086, 0.6541, 0.7038, 0.7607, 0.8277, 0.8946, 0.9616, 1.0346}, TalentGroup::Normal};
inline constexpr Param kNormalP3 = {{0.4549, 0.492, 0.529, 0.5819, 0.6189, 0.6613, 0.7194, 0.7776, 0.8358, 0.8993, 0.972, 1.0576, 1.1431, 1.2287, 1.322}, TalentGroup::Normal};
// Repeats kNormalP3 number for number, but each feeds its own row, so a change to one hit must not
// be assumed to reach the other.
inline constexpr Param kNormalP4 = {{0.4549, 0.492, 0.529, 0.5819, 0.6189, 0.6613, 0.7194, 0.7776, 0.8358, 0.8993, 0.972, 1.0576, 1.1431, 1.2287, 1.322}, TalentGroup::Normal};
inline constexpr Param kNormalP5 = {{0.4825, 0.5217, 0.561, 0.6171, 0.6564, 0.7013, 0.763, 0.8247, 0.8864, 0.9537, 1.0308, 1.1216, 1.2123, 1.303, 1.4019}, TalentGroup::Normal};
inline constexpr Param kNormalP6 = {{0.5762, 0.6231, 0.67, 0.737, 0.7839, 0.8375, 0.9112, 0.9849, 1.0586, 1.139, 1.2311, 1.3395, 1.4478, 1.5561, 1.6743}, TalentGroup::Normal};
// Is the only charged share here that deals Physical damage; kNormalP8 to kNormalP10 go to Cryo
// rows.
inline constexpr Param kNormalP7 = {{0.4386, 0.4743, 0.51, 0.561, 0.5967, 0.6375, 0.6936, 0.7497, 0.8058, 0.867, 0.9282, 0.9894, 1.0506, 1.1118, 1.173}, TalentGroup::Normal};
inline constexpr Param kNormalP8 = {{1.24, 1.333, 1.426, 1.55, 1.643, 1.736, 1.86, 1.984, 2.108, 2.232, 2.356, 2.48, 2.635, 2.79, 2.945}, TalentGroup::Normal};
inline constexpr Param kNormalP9 = {{1.28, 1.376, 1.472, 1.6, 1.696, 1.792, 1.92, 2.048, 2.176, 2.304, 2.432, 2.56, 2.72, 2.88, 3.04}, TalentGroup::Normal};
inline constexpr Param kNormalP10 = {{2.176, 2.3392, 2.5024, 2.72, 2.8832, 3.0464, 3.264, 3.4816, 3.6992, 3.9168, 4.1344, 4.352, 4.624, 4.896, 5.168}, TalentGroup::Normal};
inline constexpr Param kNormalP11 = {{0.5683, 0.6145, 0.6608, 0.7269, 0.7731, 0.826, 0.8987, 0.9714, 1.0441, 1.1234, 1.2027, 1.282, 1.3612, 1.4405, 1.5198}, TalentGroup::Normal};
inline constexpr Param kNormalP12 = {{1.1363, 1.2288, 1.3213, 1.4535, 1.5459, 1.6517, 1.797, 1.9423, 2.0877, 2.2462, 2.4048, 2.5634, 2.7219, 2.8805, 3.039}, TalentGroup::Normal};
inline constexpr Param kNormalP13 = {{1.4193, 1.5349, 1.6504, 1.8154, 1.931, 2.063, 2.2445, 2.4261, 2.6076, 2.8057, 3.0037, 3.2018, 3.3998, 3.5979, 3.7959}, TalentGroup::Normal};
// Is the share of E1, the sole skill entry, and follows the skill level.
inline constexpr Param kSkillP2 = {{1.32, 1.419, 1.518, 1.65, 1.749, 1.848, 1.98, 2.112, 2.244, 2.376, 2.508, 2.64, 2.805, 2.97, 3.135}, TalentGroup::Skill};
inline constexpr Param kBurstP1 = {{0.7027, 0.7554, 0.8081, 0.8784, 0.9311, 0.9838, 1.0541, 1.1244, 1.1946, 1.2649, 1.3352, 1.4054, 1.4933, 1.5811, 1.669}, TalentGroup::Burst};

// ganyu.cpp compares the incoming index with Charged3 and Charged4, so those two names must keep
// pointing at the rows that may gain up to 0.2 * talent1_rate crit rate. The enum is unscoped,
// which lets the comparison with an int work without a cast.
enum Entry : int {
  Normal1 = 0,
  Normal2 = 1,
  Normal3 = 2,
  Normal4 = 3,
  Normal5 = 4,
  Normal6 = 5,
  Charged1 = 6,
  Charged2 = 7,
  Charged3 = 8,
  Charged4 = 9,
  Plunging1 = 10,
  Plunging2 = 11,
  Plunging3 = 12,
  E1 = 13,
  Q1 = 14,
};

// row_at picks a row by its position, so a row inserted in the middle shifts all later ones and
// Entry must be renumbered to match. Charged1 is Physical and the three charged rows after it are
// Cryo, which decides which elemental bonus can apply: the Cryo bonus from create_effect is aimed
// at the latter.
inline constexpr EntryRow kRows[] = {
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP1)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP2)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP3)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP4)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP5)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP6)}},
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP7)}},
    {Element::Cryo, SkillType::ChargedAttack, {atk(kNormalP8)}},
    {Element::Cryo, SkillType::ChargedAttack, {atk(kNormalP9)}},
    {Element::Cryo, SkillType::ChargedAttack, {atk(kNormalP10)}},
    {Element::Physical, SkillType::PlungingAttackInAction, {atk(kNormalP11)}},
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP12)}},
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP13)}},
    {Element::Cryo, SkillType::ElementalSkill, {atk(kSkillP2)}},
    {Element::Cryo, SkillType::ElementalBurst, {atk(kBurstP1)}},
};
// Ties the table to the 15 entries 0 to 14. A forgotten row fails here at build time and not later
// as a lookup past the end.
static_assert(std::size(kRows) == 15);

}  // namespace zelo::ganyu
