// Columbina: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/pyro_hydro/gen_tables.py; the behaviour lives in columbina.cpp.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::columbina {

using namespace ::zelo::rows;

inline constexpr Param kNormalP1 = {{0.4679, 0.503, 0.5381, 0.5849, 0.62, 0.6551, 0.7019, 0.7487, 0.7955, 0.8423, 0.889, 0.9358, 0.9943, 1.0528, 1.1113}, TalentGroup::Normal};
inline constexpr Param kNormalP2 = {{0.3663, 0.3937, 0.4212, 0.4578, 0.4853, 0.5128, 0.5494, 0.586, 0.6226, 0.6593, 0.6959, 0.7325, 0.7783, 0.8241, 0.8699}, TalentGroup::Normal};
inline constexpr Param kNormalP3 = {{0.5848, 0.6287, 0.6726, 0.7311, 0.7749, 0.8188, 0.8773, 0.9357, 0.9942, 1.0527, 1.1112, 1.1697, 1.2428, 1.3159, 1.389}, TalentGroup::Normal};
inline constexpr Param kNormalP4 = {{1.1608, 1.2479, 1.3349, 1.451, 1.5381, 1.6251, 1.7412, 1.8573, 1.9734, 2.0894, 2.2055, 2.3216, 2.4667, 2.6118, 2.7569}, TalentGroup::Normal};
// A fraction of Max HP, not ATK: the ChargedMoondew row wraps it in hp(), which is why it is so
// much smaller than its neighbours. It still carries the Normal tag, as charged attacks belong to
// that talent.
inline constexpr Param kNormalP6 = {{0.0151, 0.0162, 0.0174, 0.0189, 0.02, 0.0212, 0.0227, 0.0242, 0.0257, 0.0272, 0.0287, 0.0302, 0.0321, 0.034, 0.0359}, TalentGroup::Normal};
inline constexpr Param kNormalP7 = {{0.5683, 0.6145, 0.6608, 0.7269, 0.7731, 0.826, 0.8987, 0.9714, 1.0441, 1.1234, 1.2027, 1.282, 1.3612, 1.4405, 1.5198}, TalentGroup::Normal};
inline constexpr Param kNormalP8 = {{1.1363, 1.2288, 1.3213, 1.4535, 1.5459, 1.6517, 1.797, 1.9423, 2.0877, 2.2462, 2.4048, 2.5634, 2.7219, 2.8805, 3.039}, TalentGroup::Normal};
inline constexpr Param kNormalP9 = {{1.4193, 1.5349, 1.6504, 1.8154, 1.931, 2.063, 2.2445, 2.4261, 2.6076, 2.8057, 3.0037, 3.2018, 3.3998, 3.5979, 3.7959}, TalentGroup::Normal};
inline constexpr Param kSkillP1 = {{0.1672, 0.1797, 0.1923, 0.209, 0.2215, 0.2341, 0.2508, 0.2675, 0.2842, 0.301, 0.3177, 0.3344, 0.3553, 0.3762, 0.3971}, TalentGroup::Skill};
inline constexpr Param kSkillP2 = {{0.0936, 0.1006, 0.1076, 0.117, 0.124, 0.131, 0.1404, 0.1498, 0.1591, 0.1685, 0.1778, 0.1872, 0.1989, 0.2106, 0.2223}, TalentGroup::Skill};
// This array and the next two serve the three Gravity Interference rows, in the order
// Lunar-Charged, Lunar-Bloom, Lunar-Crystallize.
inline constexpr Param kSkillP3 = {{0.047, 0.0506, 0.0541, 0.0588, 0.0623, 0.0659, 0.0706, 0.0753, 0.08, 0.0847, 0.0894, 0.0941, 0.1, 0.1058, 0.1117}, TalentGroup::Skill};
inline constexpr Param kSkillP4 = {{0.0141, 0.0151, 0.0162, 0.0176, 0.0187, 0.0197, 0.0211, 0.0225, 0.0239, 0.0253, 0.0268, 0.0282, 0.0299, 0.0317, 0.0334}, TalentGroup::Skill};
inline constexpr Param kSkillP5 = {{0.0882, 0.0949, 0.1015, 0.1103, 0.1169, 0.1235, 0.1324, 0.1412, 0.15, 0.1588, 0.1677, 0.1765, 0.1875, 0.1985, 0.2096}, TalentGroup::Skill};
inline constexpr Param kBurstP1 = {{0.3224, 0.3466, 0.3708, 0.403, 0.4272, 0.4514, 0.4836, 0.5158, 0.5481, 0.5803, 0.6126, 0.6448, 0.6851, 0.7254, 0.7657}, TalentGroup::Burst};
// Not a hit multiplier, so no row refers to it. create_effect reads it as the Lunar Reaction DMG
// bonus when in_domain is set, 0.13 in the first column being +13%.
inline constexpr Param kBurstP2 = {{0.13, 0.16, 0.19, 0.22, 0.25, 0.28, 0.31, 0.34, 0.37, 0.4, 0.43, 0.46, 0.49, 0.52, 0.55}, TalentGroup::Burst};

// Entry positions, named by their identifiers.
enum class Id : int {
    // Positions count from 0 and must follow kRows, since damage_entry uses the same index to
    // fetch the row and to recognise the interference hits.
    Normal1,
    Normal2,
    Normal3,
    Charged,
    ChargedMoondew,
    Plunging1,
    Plunging2,
    Plunging3,
    E1,
    E2,
    // Values 10 to 12. interference_of returns LunarCharged for any index other than the next two,
    // so damage_entry first tests that the index is one of these three before it adds the C4
    // share.
    EInterferenceCharged,
    EInterferenceBloom,
    EInterferenceCrystallize,
    Q1,
};

// Four rows name a Lunar hit kind, and their element follows the reaction: Electro, Dendro or Geo
// instead of Hydro. The C4 extra isn't in the table: at 40,000 Max HP and the first column,
// EInterferenceCharged has 0.047 * 40,000 = 1,880 from its row, and damage_entry adds 0.125 *
// 40,000 = 5,000 from C4 on.
inline constexpr EntryRow kRows[] = {
    {Element::Hydro, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {Element::Hydro, SkillType::NormalAttack, {atk(kNormalP2)}},  // Normal2
    {Element::Hydro, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal3
    {Element::Hydro, SkillType::ChargedAttack, {atk(kNormalP4)}},  // Charged
    {Element::Dendro, SkillType::ChargedAttack, {hp(kNormalP6)}, HitKind::LunarBloom},  // ChargedMoondew
    {Element::Hydro, SkillType::PlungingAttackInAction, {atk(kNormalP7)}},  // Plunging1
    {Element::Hydro, SkillType::PlungingAttackOnGround, {atk(kNormalP8)}},  // Plunging2
    {Element::Hydro, SkillType::PlungingAttackOnGround, {atk(kNormalP9)}},  // Plunging3
    {Element::Hydro, SkillType::ElementalSkill, {hp(kSkillP1)}},  // E1
    {Element::Hydro, SkillType::ElementalSkill, {hp(kSkillP2)}},  // E2
    {Element::Electro, SkillType::ElementalSkill, {hp(kSkillP3)}, HitKind::LunarCharged},  // EInterferenceCharged
    {Element::Dendro, SkillType::ElementalSkill, {hp(kSkillP4)}, HitKind::LunarBloom},  // EInterferenceBloom
    {Element::Geo, SkillType::ElementalSkill, {hp(kSkillP5)}, HitKind::LunarCrystallize},  // EInterferenceCrystallize
    {Element::Hydro, SkillType::ElementalBurst, {hp(kBurstP1)}},  // Q1
};

// Only the length is compared, 14 for Normal1 to Q1; the trailing row names are comments and
// aren't checked against Id.
static_assert(std::size(kRows) == 14);

}  // namespace zelo::columbina
