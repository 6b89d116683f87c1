// Sethos: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows, in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/electro_cryo/data/gen_entries.py; edit the behaviour in
// sethos.cpp, not here.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::sethos {

using namespace zelo::rows;

// Supplies the multipliers and row layout from which sethos.cpp computes Sethos's hits. Its damage
// routine looks up a row by index, applies it at the character's talent levels, then adds passive
// and constellation bonuses when the index is Charged3. Several rows mix ATK and mastery terms,
// and a term follows the talent group of its own Param, so one hit can depend on two talent
// levels.
inline constexpr Param kNormalP1 = {{0.5261, 0.569, 0.6118, 0.673, 0.7158, 0.7647, 0.832, 0.8993, 0.9666, 1.04, 1.1135, 1.1869, 1.2603, 1.3337, 1.4071}, TalentGroup::Normal};
// P2 and P3 are the two parts of Normal2 and are added within one row: 0.238 + 0.2661 = 0.5041 of
// ATK in the first column.
inline constexpr Param kNormalP2 = {{0.238, 0.2573, 0.2767, 0.3044, 0.3237, 0.3459, 0.3763, 0.4067, 0.4372, 0.4704, 0.5036, 0.5368, 0.57, 0.6032, 0.6364}, TalentGroup::Normal};
inline constexpr Param kNormalP3 = {{0.2661, 0.2877, 0.3094, 0.3403, 0.362, 0.3868, 0.4208, 0.4548, 0.4889, 0.526, 0.5631, 0.6002, 0.6374, 0.6745, 0.7116}, TalentGroup::Normal};
inline constexpr Param kNormalP4 = {{0.7399, 0.8001, 0.8603, 0.9463, 1.0066, 1.0754, 1.17, 1.2647, 1.3593, 1.4625, 1.5658, 1.669, 1.7722, 1.8755, 1.9787}, TalentGroup::Normal};
inline constexpr Param kNormalP5 = {{0.4386, 0.4743, 0.51, 0.561, 0.5967, 0.6375, 0.6936, 0.7497, 0.8058, 0.867, 0.9282, 0.9894, 1.0506, 1.1118, 1.173}, TalentGroup::Normal};
inline constexpr Param kNormalP6 = {{1.24, 1.333, 1.426, 1.55, 1.643, 1.736, 1.86, 1.984, 2.108, 2.232, 2.356, 2.48, 2.635, 2.79, 2.945}, TalentGroup::Normal};
inline constexpr Param kNormalP7 = {{1.4, 1.505, 1.61, 1.75, 1.855, 1.96, 2.1, 2.24, 2.38, 2.52, 2.66, 2.8, 2.975, 3.15, 3.325}, TalentGroup::Normal};
// A mastery multiplier, unlike its neighbours, which apply to ATK. It sits in the Normal group, so
// the mastery part of Charged3 grows with the normal-attack talent.
inline constexpr Param kNormalP8 = {{1.3456, 1.4465, 1.5474, 1.682, 1.7829, 1.8838, 2.0184, 2.153, 2.2875, 2.4221, 2.5566, 2.6912, 2.8594, 3.0276, 3.1958}, TalentGroup::Normal};
inline constexpr Param kNormalP9 = {{0.5683, 0.6145, 0.6608, 0.7269, 0.7731, 0.826, 0.8987, 0.9714, 1.0441, 1.1234, 1.2027, 1.282, 1.3612, 1.4405, 1.5198}, TalentGroup::Normal};
inline constexpr Param kNormalP10 = {{1.1363, 1.2288, 1.3213, 1.4535, 1.5459, 1.6517, 1.797, 1.9423, 2.0877, 2.2462, 2.4048, 2.5634, 2.7219, 2.8805, 3.039}, TalentGroup::Normal};
inline constexpr Param kNormalP11 = {{1.4193, 1.5349, 1.6504, 1.8154, 1.931, 2.063, 2.2445, 2.4261, 2.6076, 2.8057, 3.0037, 3.2018, 3.3998, 3.5979, 3.7959}, TalentGroup::Normal};
inline constexpr Param kSkillP1 = {{1.156, 1.2427, 1.3294, 1.445, 1.5317, 1.6184, 1.734, 1.8496, 1.9652, 2.0808, 2.1964, 2.312, 2.4565, 2.601, 2.7455}, TalentGroup::Skill};
// Multiplies mastery in the three Q rows. No row here is typed ElementalBurst, so the burst talent
// shows up just as this added term.
inline constexpr Param kBurstP1 = {{1.9616, 2.1087, 2.2558, 2.452, 2.5991, 2.7462, 2.9424, 3.1386, 3.3347, 3.5309, 3.727, 3.9232, 4.1684, 4.4136, 4.6588}, TalentGroup::Burst};

// Values are positions in kRows. sethos.cpp compares the index with Charged3 to add 7.0 of mastery
// and, from constellation 1, 0.15 critical rate, so a row moved without its enumerator would send
// those bonuses to another hit.
enum Entry : int {
  Normal1 = 0,
  Normal2 = 1,
  Normal3 = 2,
  Normal1Q = 3,
  Normal2Q = 4,
  Normal3Q = 5,
  Charged1 = 6,
  Charged2 = 7,
  Charged3 = 8,
  Plunging1 = 9,
  Plunging2 = 10,
  Plunging3 = 11,
  E1 = 12,
};

// The Q rows keep the normal-attack ATK terms but are typed ChargedAttack and Electro. Normal2Q
// has two parts, so its mastery term is counted twice: 2 * 1.9616 = 3.9232 in the first column.
inline constexpr EntryRow kRows[] = {
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP1)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP2), atk(kNormalP3)}},
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP4)}},
    {Element::Electro, SkillType::ChargedAttack, {atk(kNormalP1), em(kBurstP1)}},
    {Element::Electro, SkillType::ChargedAttack, {atk(kNormalP2), atk(kNormalP3), em(kBurstP1, 2)}},
    {Element::Electro, SkillType::ChargedAttack, {atk(kNormalP4), em(kBurstP1)}},
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP5)}},
    {Element::Electro, SkillType::ChargedAttack, {atk(kNormalP6)}},
    {Element::Electro, SkillType::ChargedAttack, {atk(kNormalP7), em(kNormalP8)}},
    {Element::Physical, SkillType::PlungingAttackInAction, {atk(kNormalP9)}},
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP10)}},
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP11)}},
    {Element::Electro, SkillType::ElementalSkill, {atk(kSkillP1)}},
};
// Guards the row count against the last enumerator, E1 = 12. The order of the rows is not checked.
static_assert(std::size(kRows) == 13);

}  // namespace zelo::sethos
