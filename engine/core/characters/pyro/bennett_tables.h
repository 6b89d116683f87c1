// Bennett: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/pyro_hydro/gen_tables.py; the behaviour lives in bennett.cpp.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::bennett {

using namespace ::zelo::rows;

inline constexpr Param kNormalP1 = {{0.4455, 0.4817, 0.518, 0.5698, 0.6061, 0.6475, 0.7045, 0.7615, 0.8184, 0.8806, 0.9428, 1.0049, 1.0671, 1.1292, 1.1914}, TalentGroup::Normal};
inline constexpr Param kNormalP2 = {{0.4274, 0.4622, 0.497, 0.5467, 0.5815, 0.6213, 0.6759, 0.7306, 0.7853, 0.8449, 0.9045, 0.9642, 1.0238, 1.0835, 1.1431}, TalentGroup::Normal};
inline constexpr Param kNormalP3 = {{0.5461, 0.5906, 0.635, 0.6985, 0.743, 0.7938, 0.8636, 0.9335, 1.0033, 1.0795, 1.1557, 1.2319, 1.3081, 1.3843, 1.4605}, TalentGroup::Normal};
inline constexpr Param kNormalP4 = {{0.5968, 0.6454, 0.694, 0.7634, 0.812, 0.8675, 0.9438, 1.0202, 1.0965, 1.1798, 1.2631, 1.3464, 1.4296, 1.5129, 1.5962}, TalentGroup::Normal};
inline constexpr Param kNormalP5 = {{0.719, 0.7775, 0.836, 0.9196, 0.9781, 1.045, 1.137, 1.2289, 1.3209, 1.4212, 1.5215, 1.6218, 1.7222, 1.8225, 1.9228}, TalentGroup::Normal};
// The first charged hit. The same name feeds the sixth normal attack in Arlecchino's tables; a P
// number has a meaning only within its own character's namespace.
inline constexpr Param kNormalP6 = {{0.559, 0.6045, 0.65, 0.715, 0.7605, 0.8125, 0.884, 0.9555, 1.027, 1.105, 1.183, 1.261, 1.339, 1.417, 1.495}, TalentGroup::Normal};
inline constexpr Param kNormalP7 = {{0.6072, 0.6566, 0.706, 0.7766, 0.826, 0.8825, 0.9602, 1.0378, 1.1155, 1.2002, 1.2849, 1.3696, 1.4544, 1.5391, 1.6238}, TalentGroup::Normal};
// The three plunge tables hold the same numbers as Arlecchino's, but each namespace has its own
// copy, so an edit here leaves hers as they are.
inline constexpr Param kNormalP9 = {{0.6393, 0.6914, 0.7434, 0.8177, 0.8698, 0.9293, 1.011, 1.0928, 1.1746, 1.2638, 1.353, 1.4422, 1.5314, 1.6206, 1.7098}, TalentGroup::Normal};
inline constexpr Param kNormalP10 = {{1.2784, 1.3824, 1.4865, 1.6351, 1.7392, 1.8581, 2.0216, 2.1851, 2.3486, 2.527, 2.7054, 2.8838, 3.0622, 3.2405, 3.4189}, TalentGroup::Normal};
inline constexpr Param kNormalP11 = {{1.5968, 1.7267, 1.8567, 2.0424, 2.1723, 2.3209, 2.5251, 2.7293, 2.9336, 3.1564, 3.3792, 3.602, 3.8248, 4.0476, 4.2704}, TalentGroup::Normal};
inline constexpr Param kSkillP1 = {{1.376, 1.4792, 1.5824, 1.72, 1.8232, 1.9264, 2.064, 2.2016, 2.3392, 2.4768, 2.6144, 2.752, 2.924, 3.096, 3.268}, TalentGroup::Skill};
// This table and the next are the two hits of one pair, kept as separate entries E21 and E22. Each
// entry reports its own hit; the pair together is 0.84 + 0.92 = 1.76 of ATK at the first step.
inline constexpr Param kSkillP2 = {{0.84, 0.903, 0.966, 1.05, 1.113, 1.176, 1.26, 1.344, 1.428, 1.512, 1.596, 1.68, 1.785, 1.89, 1.995}, TalentGroup::Skill};
inline constexpr Param kSkillP3 = {{0.92, 0.989, 1.058, 1.15, 1.219, 1.288, 1.38, 1.472, 1.564, 1.656, 1.748, 1.84, 1.955, 2.07, 2.185}, TalentGroup::Skill};
// The second pair works the same way with kSkillP5: E31 and E32 come to 0.88 + 0.96 = 1.84 of ATK
// at the first step.
inline constexpr Param kSkillP4 = {{0.88, 0.946, 1.012, 1.1, 1.166, 1.232, 1.32, 1.408, 1.496, 1.584, 1.672, 1.76, 1.87, 1.98, 2.09}, TalentGroup::Skill};
inline constexpr Param kSkillP5 = {{0.96, 1.032, 1.104, 1.2, 1.272, 1.344, 1.44, 1.536, 1.632, 1.728, 1.824, 1.92, 2.04, 2.16, 2.28}, TalentGroup::Skill};
inline constexpr Param kSkillP6 = {{1.32, 1.419, 1.518, 1.65, 1.749, 1.848, 1.98, 2.112, 2.244, 2.376, 2.508, 2.64, 2.805, 2.97, 3.135}, TalentGroup::Skill};
inline constexpr Param kBurstP1 = {{2.328, 2.5026, 2.6772, 2.91, 3.0846, 3.2592, 3.492, 3.7248, 3.9576, 4.1904, 4.4232, 4.656, 4.947, 5.238, 5.529}, TalentGroup::Burst};
// A fraction of Max HP, unlike the ATK tables around it. It makes up only half of the heal and
// must be read at the same step as kBurstP3.
inline constexpr Param kBurstP2 = {{0.06, 0.0645, 0.069, 0.075, 0.0795, 0.084, 0.09, 0.096, 0.102, 0.108, 0.114, 0.12, 0.1275, 0.135, 0.1425}, TalentGroup::Burst};
// Plain points of healing, not a fraction, which is why the numbers run into the thousands. At the
// first step a Max HP of 20000 heals 0.06 * 20000 + 577.3388 = 1777.3388 before any healing bonus.
inline constexpr Param kBurstP3 = {{577.3388, 635.0807, 697.6345, 765, 837.1774, 914.1666, 995.9677, 1082.5804, 1174.0051, 1270.2417, 1371.29, 1477.1501, 1587.8221, 1703.3059, 1823.6016}, TalentGroup::Burst};
inline constexpr Param kBurstP4 = {{0.56, 0.602, 0.644, 0.7, 0.742, 0.784, 0.84, 0.896, 0.952, 1.008, 1.064, 1.12, 1.19, 1.26, 1.33}, TalentGroup::Burst};

// Entry positions, named by their identifiers.
enum class Id : int {
    // Counting starts at 0 and no value is written out, so Normal1 is 0 and QHeal is 17. A name
    // put in the middle moves every later one, and needs its row at the same place in kRows.
    Normal1,
    Normal2,
    Normal3,
    Normal4,
    Normal5,
    Charged11,
    Charged12,
    Plunging1,
    Plunging2,
    Plunging3,
    E1,
    // The first digit is the group of hits and the second the hit within it, so E21 is at 11 and
    // E22 at 12, taking kSkillP2 and kSkillP3.
    E21,
    E22,
    E31,
    E32,
    E4,
    Q1,
    // The one entry that is a heal; its row has no skill type, so it isn't counted as burst
    // damage.
    QHeal,
};

// bennett.cpp passes this array as a template argument to plain_entry, so it has to stay a
// constant at namespace scope. No character code runs on top of it: what an entry scales with, its
// element and its kind must all be stated in the row.
inline constexpr EntryRow kRows[] = {
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP2)}},  // Normal2
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal3
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP4)}},  // Normal4
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP5)}},  // Normal5
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP6)}},  // Charged11
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP7)}},  // Charged12
    {Element::Physical, SkillType::PlungingAttackInAction, {atk(kNormalP9)}},  // Plunging1
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP10)}},  // Plunging2
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP11)}},  // Plunging3
    {Element::Pyro, SkillType::ElementalSkill, {atk(kSkillP1)}},  // E1
    {Element::Pyro, SkillType::ElementalSkill, {atk(kSkillP2)}},  // E21
    {Element::Pyro, SkillType::ElementalSkill, {atk(kSkillP3)}},  // E22
    {Element::Pyro, SkillType::ElementalSkill, {atk(kSkillP4)}},  // E31
    {Element::Pyro, SkillType::ElementalSkill, {atk(kSkillP5)}},  // E32
    {Element::Pyro, SkillType::ElementalSkill, {atk(kSkillP6)}},  // E4
    {Element::Pyro, SkillType::ElementalBurst, {atk(kBurstP1)}},  // Q1
    {Element::Pyro, SkillType::NoneType, {hp(kBurstP2), flat(kBurstP3)}, HitKind::Heal},  // QHeal
};

// Catches a row dropped or doubled when the tables are generated again. A new entry means changing
// this number, Id and kRows together.
static_assert(std::size(kRows) == 18);

}  // namespace zelo::bennett
