// Dehya: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/pyro_hydro/gen_tables.py; the behaviour lives in dehya.cpp.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::dehya {

using namespace ::zelo::rows;

inline constexpr Param kNormalP1 = {{0.6212, 0.6717, 0.7223, 0.7945, 0.8451, 0.9029, 0.9823, 1.0618, 1.1412, 1.2279, 1.3146, 1.4013, 1.4879, 1.5746, 1.6613}, TalentGroup::Normal};
inline constexpr Param kNormalP2 = {{0.6171, 0.6673, 0.7176, 0.7893, 0.8395, 0.897, 0.9759, 1.0548, 1.1337, 1.2199, 1.306, 1.3921, 1.4782, 1.5643, 1.6504}, TalentGroup::Normal};
inline constexpr Param kNormalP3 = {{0.7663, 0.8287, 0.8911, 0.9802, 1.0425, 1.1138, 1.2118, 1.3099, 1.4079, 1.5148, 1.6217, 1.7287, 1.8356, 1.9425, 2.0494}, TalentGroup::Normal};
inline constexpr Param kNormalP4 = {{0.9529, 1.0305, 1.108, 1.2188, 1.2964, 1.3851, 1.5069, 1.6288, 1.7507, 1.8837, 2.0166, 2.1496, 2.2826, 2.4155, 2.5485}, TalentGroup::Normal};
// She has four normal attacks, so the fifth and sixth tables are already the charged hits.
inline constexpr Param kNormalP5 = {{0.5633, 0.6092, 0.655, 0.7205, 0.7664, 0.8188, 0.8908, 0.9629, 1.0349, 1.1135, 1.1921, 1.2707, 1.3493, 1.4279, 1.5065}, TalentGroup::Normal};
inline constexpr Param kNormalP6 = {{1.0182, 1.1011, 1.184, 1.3024, 1.3853, 1.48, 1.6102, 1.7405, 1.8707, 2.0128, 2.1549, 2.297, 2.439, 2.5811, 2.7232}, TalentGroup::Normal};
// The first of the plunges; these run higher than the polearm and sword tables, 0.7459 against
// 0.6393 at the first step, so they can't be shared with those characters.
inline constexpr Param kNormalP9 = {{0.7459, 0.8066, 0.8673, 0.954, 1.0147, 1.0841, 1.1795, 1.2749, 1.3703, 1.4744, 1.5785, 1.6826, 1.7866, 1.8907, 1.9948}, TalentGroup::Normal};
inline constexpr Param kNormalP10 = {{1.4914, 1.6128, 1.7342, 1.9077, 2.0291, 2.1678, 2.3586, 2.5493, 2.7401, 2.9482, 3.1563, 3.3644, 3.5725, 3.7806, 3.9887}, TalentGroup::Normal};
inline constexpr Param kNormalP11 = {{1.8629, 2.0145, 2.1662, 2.3828, 2.5344, 2.7077, 2.946, 3.1842, 3.4225, 3.6825, 3.9424, 4.2023, 4.4623, 4.7222, 4.9821}, TalentGroup::Normal};
inline constexpr Param kSkillP1 = {{1.1288, 1.2135, 1.2981, 1.411, 1.4957, 1.5803, 1.6932, 1.8061, 1.919, 2.0318, 2.1447, 2.2576, 2.3987, 2.5398, 2.6809}, TalentGroup::Skill};
inline constexpr Param kSkillP2 = {{1.328, 1.4276, 1.5272, 1.66, 1.7596, 1.8592, 1.992, 2.1248, 2.2576, 2.3904, 2.5232, 2.656, 2.822, 2.988, 3.154}, TalentGroup::Skill};
// The ATK part of E3, which also scales with Max HP through kSkillP4. Both parts are needed for
// the hit and share the skill's level.
inline constexpr Param kSkillP3 = {{0.602, 0.6472, 0.6923, 0.7525, 0.7977, 0.8428, 0.903, 0.9632, 1.0234, 1.0836, 1.1438, 1.204, 1.2793, 1.3545, 1.4298}, TalentGroup::Skill};
// Multiplies Max HP, not ATK. At the first step, 2000 ATK and 40000 Max HP give 0.602 * 2000 +
// 0.0103 * 40000 = 1204 + 412 = 1616 before bonuses, so the small ratio still carries a quarter of
// the hit.
inline constexpr Param kSkillP4 = {{0.0103, 0.0111, 0.0119, 0.0129, 0.0137, 0.0144, 0.0155, 0.0165, 0.0175, 0.0186, 0.0196, 0.0206, 0.0219, 0.0232, 0.0245}, TalentGroup::Skill};
inline constexpr Param kBurstP1 = {{0.987, 1.061, 1.1351, 1.2338, 1.3078, 1.3818, 1.4805, 1.5792, 1.6779, 1.7766, 1.8753, 1.974, 2.0974, 2.2208, 2.3441}, TalentGroup::Burst};
// The Max HP part of Q1. The first constellation adds a fixed 0.06 on top in damage_entry, so the
// first step goes from 0.0169 to 0.0769; that extra must not be worked into these numbers.
inline constexpr Param kBurstP2 = {{0.0169, 0.0182, 0.0195, 0.0212, 0.0224, 0.0237, 0.0254, 0.0271, 0.0288, 0.0305, 0.0321, 0.0338, 0.036, 0.0381, 0.0402}, TalentGroup::Burst};
inline constexpr Param kBurstP3 = {{1.393, 1.4975, 1.602, 1.7413, 1.8457, 1.9502, 2.0895, 2.2288, 2.3681, 2.5074, 2.6467, 2.786, 2.9601, 3.1343, 3.3084}, TalentGroup::Burst};
// The Max HP part of Q2, which gains the same 0.06: 0.0239 becomes 0.0839 at the first step.
inline constexpr Param kBurstP4 = {{0.0239, 0.0257, 0.0275, 0.0299, 0.0316, 0.0334, 0.0358, 0.0382, 0.0406, 0.043, 0.0454, 0.0478, 0.0507, 0.0537, 0.0567}, TalentGroup::Burst};

// Entry positions, named by their identifiers.
enum class Id : int {
    // dehya.cpp turns the entry's index back into an Id by a cast, so the implicit numbering from
    // 0 is part of how the code works and not just a set of labels.
    Normal1,
    Normal2,
    Normal3,
    Normal4,
    Charged1,
    Charged2,
    Plunging1,
    Plunging2,
    Plunging3,
    E1,
    E2,
    // The only entry that the second constellation strengthens. damage_entry looks for this name
    // and adds 0.5 * c2_rate, so a rate of 0.4 gives a bonus of 0.2; if the name and its row drift
    // apart, the bonus lands on another hit.
    E3,
    Q1,
    Q2,
};

// damage_entry picks the constellation bonuses by the skill type in these rows: ElementalSkill
// gains 0.036 of Max HP and ElementalBurst 0.06 from the first, and the sixth sharpens burst rows
// only. E1 and E2 have no Max HP term of their own, so theirs comes entirely from that
// constellation.
inline constexpr EntryRow kRows[] = {
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP2)}},  // Normal2
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal3
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP4)}},  // Normal4
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP5)}},  // Charged1
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP6)}},  // Charged2
    {Element::Physical, SkillType::PlungingAttackInAction, {atk(kNormalP9)}},  // Plunging1
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP10)}},  // Plunging2
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP11)}},  // Plunging3
    {Element::Pyro, SkillType::ElementalSkill, {atk(kSkillP1)}},  // E1
    {Element::Pyro, SkillType::ElementalSkill, {atk(kSkillP2)}},  // E2
    {Element::Pyro, SkillType::ElementalSkill, {atk(kSkillP3), hp(kSkillP4)}},  // E3
    {Element::Pyro, SkillType::ElementalBurst, {atk(kBurstP1), hp(kBurstP2)}},  // Q1
    {Element::Pyro, SkillType::ElementalBurst, {atk(kBurstP3), hp(kBurstP4)}},  // Q2
};

// Fixes the length at the 14 names in Id, from Normal1 at 0 to Q2 at 13, so that the last name
// still has a row.
static_assert(std::size(kRows) == 14);

}  // namespace zelo::dehya
