// Tartaglia: talent parameters of the game (rounded to 4 decimals) and the damage-entry
// rows in the catalogue's entry order. Generated from the game data by
// tests/engine/characters/pyro_hydro/gen_tables.py; the behaviour lives in tartaglia.cpp.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::tartaglia {

using namespace ::zelo::rows;

// kNormalP1 to kNormalP6 line up with Normal1 to Normal6, one parameter per row. First column:
// 0.4128 is 41.28% of ATK.
inline constexpr Param kNormalP1 = {{0.4128, 0.4464, 0.48, 0.528, 0.5616, 0.6, 0.6528, 0.7056, 0.7584, 0.816, 0.8736, 0.9312, 0.9888, 1.0464, 1.104}, TalentGroup::Normal};
inline constexpr Param kNormalP2 = {{0.4627, 0.5003, 0.538, 0.5918, 0.6295, 0.6725, 0.7317, 0.7909, 0.85, 0.9146, 0.9792, 1.0437, 1.1083, 1.1728, 1.2374}, TalentGroup::Normal};
inline constexpr Param kNormalP3 = {{0.5538, 0.5989, 0.644, 0.7084, 0.7535, 0.805, 0.8758, 0.9467, 1.0175, 1.0948, 1.1721, 1.2494, 1.3266, 1.4039, 1.4812}, TalentGroup::Normal};
inline constexpr Param kNormalP4 = {{0.5702, 0.6166, 0.663, 0.7293, 0.7757, 0.8288, 0.9017, 0.9746, 1.0475, 1.1271, 1.2067, 1.2862, 1.3658, 1.4453, 1.5249}, TalentGroup::Normal};
inline constexpr Param kNormalP5 = {{0.6089, 0.6584, 0.708, 0.7788, 0.8284, 0.885, 0.9629, 1.0408, 1.1186, 1.2036, 1.2886, 1.3735, 1.4585, 1.5434, 1.6284}, TalentGroup::Normal};
inline constexpr Param kNormalP6 = {{0.7276, 0.7868, 0.846, 0.9306, 0.9898, 1.0575, 1.1506, 1.2436, 1.3367, 1.4382, 1.5397, 1.6412, 1.7428, 1.8443, 1.9458}, TalentGroup::Normal};
// Feeds Charged1, the Physical charged row; the next parameter feeds Charged2, which is Hydro.
// Swapping the two would put the larger multiplier on the wrong element.
inline constexpr Param kNormalP7 = {{0.4386, 0.4743, 0.51, 0.561, 0.5967, 0.6375, 0.6936, 0.7497, 0.8058, 0.867, 0.9282, 0.9894, 1.0506, 1.1118, 1.173}, TalentGroup::Normal};
inline constexpr Param kNormalP8 = {{1.24, 1.333, 1.426, 1.55, 1.643, 1.736, 1.86, 1.984, 2.108, 2.232, 2.356, 2.48, 2.635, 2.79, 2.945}, TalentGroup::Normal};
// One tenth of kNormalP8 in each column, for example 0.124 against 1.24. The arrays are
// independent, so a change to one does not carry over to the other.
inline constexpr Param kNormalP9 = {{0.124, 0.1333, 0.1426, 0.155, 0.1643, 0.1736, 0.186, 0.1984, 0.2108, 0.2232, 0.2356, 0.248, 0.2635, 0.279, 0.2945}, TalentGroup::Normal};
// Five times kNormalP9 column by column: 0.124 * 5 = 0.62. It goes to NormalRiptideBurst, while
// the smaller array goes to NormalRiptideFlash.
inline constexpr Param kNormalP10 = {{0.62, 0.6665, 0.713, 0.775, 0.8215, 0.868, 0.93, 0.992, 1.054, 1.116, 1.178, 1.24, 1.3175, 1.395, 1.4725}, TalentGroup::Normal};
// The plunge rows start here, after the two Riptide parameters, and parameter and entry order
// agree again: kNormalP11 to kNormalP13 feed Plunging1 to Plunging3.
inline constexpr Param kNormalP11 = {{0.6393, 0.6914, 0.7434, 0.8177, 0.8698, 0.9293, 1.011, 1.0928, 1.1746, 1.2638, 1.353, 1.4422, 1.5314, 1.6206, 1.7098}, TalentGroup::Normal};
inline constexpr Param kNormalP12 = {{1.2784, 1.3824, 1.4865, 1.6351, 1.7392, 1.8581, 2.0216, 2.1851, 2.3486, 2.527, 2.7054, 2.8838, 3.0622, 3.2405, 3.4189}, TalentGroup::Normal};
inline constexpr Param kNormalP13 = {{1.5968, 1.7267, 1.8567, 2.0424, 2.1723, 2.3209, 2.5251, 2.7293, 2.9336, 3.1564, 3.3792, 3.602, 3.8248, 4.0476, 4.2704}, TalentGroup::Normal};
inline constexpr Param kSkillP1 = {{0.72, 0.774, 0.828, 0.9, 0.954, 1.008, 1.08, 1.152, 1.224, 1.296, 1.368, 1.44, 1.53, 1.62, 1.71}, TalentGroup::Skill};
// Tagged Skill although its row is a NormalAttack. The tag ties the multiplier to the skill
// talent, while the row's type makes the hit count as a normal attack. From here the numbers run
// one ahead of the entries: kSkillP2 feeds ENormal1 and kSkillP6 feeds ENormal5.
inline constexpr Param kSkillP2 = {{0.3887, 0.4204, 0.452, 0.4972, 0.5288, 0.565, 0.6147, 0.6644, 0.7142, 0.7684, 0.8226, 0.8769, 0.9311, 0.9854, 1.0396}, TalentGroup::Skill};
inline constexpr Param kSkillP3 = {{0.4162, 0.4501, 0.484, 0.5324, 0.5663, 0.605, 0.6582, 0.7115, 0.7647, 0.8228, 0.8809, 0.939, 0.997, 1.0551, 1.1132}, TalentGroup::Skill};
inline constexpr Param kSkillP4 = {{0.5633, 0.6092, 0.655, 0.7205, 0.7664, 0.8188, 0.8908, 0.9629, 1.0349, 1.1135, 1.1921, 1.2707, 1.3493, 1.4279, 1.5065}, TalentGroup::Skill};
inline constexpr Param kSkillP5 = {{0.5994, 0.6482, 0.697, 0.7667, 0.8155, 0.8713, 0.9479, 1.0246, 1.1013, 1.1849, 1.2685, 1.3522, 1.4358, 1.5195, 1.6031}, TalentGroup::Skill};
inline constexpr Param kSkillP6 = {{0.553, 0.598, 0.643, 0.7073, 0.7523, 0.8038, 0.8745, 0.9452, 1.0159, 1.0931, 1.1703, 1.2474, 1.3246, 1.4017, 1.4789}, TalentGroup::Skill};
// kSkillP7 and kSkillP8 have a row each, ENormal61 and ENormal62, and no row adds them. A full
// figure needs both entries: 0.3543 + 0.3767 = 0.731 in the first column.
inline constexpr Param kSkillP7 = {{0.3543, 0.3832, 0.412, 0.4532, 0.482, 0.515, 0.5603, 0.6056, 0.651, 0.7004, 0.7498, 0.7993, 0.8487, 0.8982, 0.9476}, TalentGroup::Skill};
inline constexpr Param kSkillP8 = {{0.3767, 0.4073, 0.438, 0.4818, 0.5125, 0.5475, 0.5957, 0.6439, 0.692, 0.7446, 0.7972, 0.8497, 0.9023, 0.9548, 1.0074}, TalentGroup::Skill};
// Feeds ECharged11 and kSkillP10 feeds ECharged12. They are separate entries too, so the pair in
// the first column is 0.602 + 0.7198 = 1.3218 of ATK.
inline constexpr Param kSkillP9 = {{0.602, 0.651, 0.7, 0.77, 0.819, 0.875, 0.952, 1.029, 1.106, 1.19, 1.274, 1.358, 1.442, 1.526, 1.61}, TalentGroup::Skill};
inline constexpr Param kSkillP10 = {{0.7198, 0.7784, 0.837, 0.9207, 0.9793, 1.0463, 1.1383, 1.2304, 1.3225, 1.4229, 1.5233, 1.6238, 1.7242, 1.8247, 1.9251}, TalentGroup::Skill};
// Holds the same numbers as kSkillP9 but serves ERiptideSlash, which counts as ElementalSkill and
// not as ChargedAttack. Keeping two arrays lets either one change without moving the other.
inline constexpr Param kSkillP11 = {{0.602, 0.651, 0.7, 0.77, 0.819, 0.875, 0.952, 1.029, 1.106, 1.19, 1.274, 1.358, 1.442, 1.526, 1.61}, TalentGroup::Skill};
inline constexpr Param kBurstP1 = {{4.64, 4.988, 5.336, 5.8, 6.148, 6.496, 6.96, 7.424, 7.888, 8.352, 8.816, 9.28, 9.86, 10.44, 11.02}, TalentGroup::Burst};
// The burst parameters are not in entry order: this one feeds QRiptideBlast, the last row, and
// kBurstP3 feeds Q2. Matching them by number would give Q2 1.2 where 3.784 belongs.
inline constexpr Param kBurstP2 = {{1.2, 1.29, 1.38, 1.5, 1.59, 1.68, 1.8, 1.92, 2.04, 2.16, 2.28, 2.4, 2.55, 2.7, 2.85}, TalentGroup::Burst};
inline constexpr Param kBurstP3 = {{3.784, 4.0678, 4.3516, 4.73, 5.0138, 5.2976, 5.676, 6.0544, 6.4328, 6.8112, 7.1896, 7.568, 8.041, 8.514, 8.987}, TalentGroup::Burst};

// Entry positions, named by their identifiers.
enum class Id : int {
    // Positions start at 0 and must match kRows row for row, because a row is looked up by its
    // index alone. The trailing names in kRows are comments and the compiler doesn't check them.
    Normal1,
    Normal2,
    Normal3,
    Normal4,
    Normal5,
    Normal6,
    Charged1,
    Charged2,
    // The two Riptide entries of the normal talent sit at 8 and 9, between the charged and plunge
    // entries, so Plunging1 is 10.
    NormalRiptideFlash,
    NormalRiptideBurst,
    Plunging1,
    Plunging2,
    Plunging3,
    E1,
    // The melee entries run from 14 to 22. They are rows of their own, and choosing one of these
    // indices is what selects Hydro and the skill multipliers; Normal1 stays Physical.
    ENormal1,
    ENormal2,
    ENormal3,
    ENormal4,
    ENormal5,
    ENormal61,
    ENormal62,
    ECharged11,
    ECharged12,
    // Position 23. The three Riptide groups differ in type: those at 8 and 9 are NormalAttack,
    // this one is ElementalSkill and QRiptideBlast is ElementalBurst, so a bonus tied to one type
    // does not reach them all.
    ERiptideSlash,
    Q1,
    Q2,
    // Comes last, at 26, even though its parameter is numbered before the one Q2 uses.
    QRiptideBlast,
};

// The array itself is the template argument of plain_entry in tartaglia.cpp, so it has to stay a
// constexpr object at namespace scope. With no entry function of its own, this character's hits
// are described by these rows alone. Each row has a single atk() term.
inline constexpr EntryRow kRows[] = {
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP2)}},  // Normal2
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal3
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP4)}},  // Normal4
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP5)}},  // Normal5
    {Element::Physical, SkillType::NormalAttack, {atk(kNormalP6)}},  // Normal6
    {Element::Physical, SkillType::ChargedAttack, {atk(kNormalP7)}},  // Charged1
    {Element::Hydro, SkillType::ChargedAttack, {atk(kNormalP8)}},  // Charged2
    {Element::Hydro, SkillType::NormalAttack, {atk(kNormalP9)}},  // NormalRiptideFlash
    {Element::Hydro, SkillType::NormalAttack, {atk(kNormalP10)}},  // NormalRiptideBurst
    {Element::Physical, SkillType::PlungingAttackInAction, {atk(kNormalP11)}},  // Plunging1
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP12)}},  // Plunging2
    {Element::Physical, SkillType::PlungingAttackOnGround, {atk(kNormalP13)}},  // Plunging3
    {Element::Hydro, SkillType::ElementalSkill, {atk(kSkillP1)}},  // E1
    {Element::Hydro, SkillType::NormalAttack, {atk(kSkillP2)}},  // ENormal1
    {Element::Hydro, SkillType::NormalAttack, {atk(kSkillP3)}},  // ENormal2
    {Element::Hydro, SkillType::NormalAttack, {atk(kSkillP4)}},  // ENormal3
    {Element::Hydro, SkillType::NormalAttack, {atk(kSkillP5)}},  // ENormal4
    {Element::Hydro, SkillType::NormalAttack, {atk(kSkillP6)}},  // ENormal5
    {Element::Hydro, SkillType::NormalAttack, {atk(kSkillP7)}},  // ENormal61
    {Element::Hydro, SkillType::NormalAttack, {atk(kSkillP8)}},  // ENormal62
    {Element::Hydro, SkillType::ChargedAttack, {atk(kSkillP9)}},  // ECharged11
    {Element::Hydro, SkillType::ChargedAttack, {atk(kSkillP10)}},  // ECharged12
    {Element::Hydro, SkillType::ElementalSkill, {atk(kSkillP11)}},  // ERiptideSlash
    {Element::Hydro, SkillType::ElementalBurst, {atk(kBurstP1)}},  // Q1
    {Element::Hydro, SkillType::ElementalBurst, {atk(kBurstP3)}},  // Q2
    {Element::Hydro, SkillType::ElementalBurst, {atk(kBurstP2)}},  // QRiptideBlast
};

// A guard on the length only: 27 rows, indices 0 to 26. Change it together with Id and kRows.
static_assert(std::size(kRows) == 27);

}  // namespace zelo::tartaglia
