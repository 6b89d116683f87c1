// Yunjin: Geo polearm. Her skill scales on DEF; her burst's normal-attack
// bonus reaches the party as the buff YunjinQ.
#include "core/character/entry_rows.h"

namespace zelo {

namespace {

using namespace rows;
// Entries are constant data here: each Param table feeds one row, a row pairs an element and a
// skill type with its scaling term, and the whole row array is handed to the registry through
// plain_entry. No code in between adjusts a hit, so a wrong result is traced to a table, a row or
// the row order. The DEF share in yunjin.h is not read by these rows.
constexpr Element kGeo = Element::Geo;
constexpr Element kPhysical = Element::Physical;

constexpr Param kNormalP1 = {{0.4051, 0.438, 0.471, 0.5181, 0.5511, 0.5888, 0.6406, 0.6924, 0.7442, 0.8007, 0.8572, 0.9137, 0.9703, 1.0268, 1.0833}, TalentGroup::Normal};
constexpr Param kNormalP2 = {{0.4025, 0.4352, 0.468, 0.5148, 0.5476, 0.585, 0.6365, 0.688, 0.7394, 0.7956, 0.8518, 0.9079, 0.9641, 1.0202, 1.0764}, TalentGroup::Normal};
// The third attack is two rows with a table each, so its total is a sum: in the first column
// 0.2296 + 0.2752 = 0.5048.
constexpr Param kNormalP3 = {{0.2296, 0.2483, 0.267, 0.2937, 0.3124, 0.3338, 0.3631, 0.3925, 0.4219, 0.4539, 0.4859, 0.518, 0.55, 0.5821, 0.6141}, TalentGroup::Normal};
constexpr Param kNormalP4 = {{0.2752, 0.2976, 0.32, 0.352, 0.3744, 0.4, 0.4352, 0.4704, 0.5056, 0.544, 0.5824, 0.6208, 0.6592, 0.6976, 0.736}, TalentGroup::Normal};
constexpr Param kNormalP5 = {{0.2399, 0.2595, 0.279, 0.3069, 0.3264, 0.3488, 0.3794, 0.4101, 0.4408, 0.4743, 0.5078, 0.5413, 0.5747, 0.6082, 0.6417}, TalentGroup::Normal};
constexpr Param kNormalP6 = {{0.2881, 0.3116, 0.335, 0.3685, 0.392, 0.4188, 0.4556, 0.4925, 0.5293, 0.5695, 0.6097, 0.6499, 0.6901, 0.7303, 0.7705}, TalentGroup::Normal};
constexpr Param kNormalP7 = {{0.6734, 0.7282, 0.783, 0.8613, 0.9161, 0.9788, 1.0649, 1.151, 1.2371, 1.3311, 1.4251, 1.519, 1.613, 1.7069, 1.8009}, TalentGroup::Normal};
// This table grows like kNormalP1 up to the tenth value (both about 1.98 times the first) but ends
// at about 2.91 times against 2.67, so one table cannot be derived from another by a fixed factor.
constexpr Param kNormalP8 = {{1.2169, 1.316, 1.415, 1.5565, 1.6556, 1.7688, 1.9244, 2.0801, 2.2357, 2.4055, 2.6001, 2.8289, 3.0577, 3.2865, 3.5361}, TalentGroup::Normal};
constexpr Param kNormalP10 = {{0.6393, 0.6914, 0.7434, 0.8177, 0.8698, 0.9293, 1.011, 1.0928, 1.1746, 1.2638, 1.353, 1.4422, 1.5314, 1.6206, 1.7098}, TalentGroup::Normal};
constexpr Param kNormalP11 = {{1.2784, 1.3824, 1.4865, 1.6351, 1.7392, 1.8581, 2.0216, 2.1851, 2.3486, 2.527, 2.7054, 2.8838, 3.0622, 3.2405, 3.4189}, TalentGroup::Normal};
constexpr Param kNormalP12 = {{1.5968, 1.7267, 1.8567, 2.0424, 2.1723, 2.3209, 2.5251, 2.7293, 2.9336, 3.1564, 3.3792, 3.602, 3.8248, 4.0476, 4.2704}, TalentGroup::Normal};
constexpr Param kSkillP3 = {{1.4912, 1.603, 1.7149, 1.864, 1.9758, 2.0877, 2.2368, 2.3859, 2.535, 2.6842, 2.8333, 2.9824, 3.1688, 3.3552, 3.5416}, TalentGroup::Skill};
constexpr Param kSkillP4 = {{2.6096, 2.8053, 3.001, 3.262, 3.4577, 3.6534, 3.9144, 4.1754, 4.4363, 4.6973, 4.9582, 5.2192, 5.5454, 5.8716, 6.1978}, TalentGroup::Skill};
constexpr Param kSkillP5 = {{3.728, 4.0076, 4.2872, 4.66, 4.9396, 5.2192, 5.592, 5.9648, 6.3376, 6.7104, 7.0832, 7.456, 7.922, 8.388, 8.854}, TalentGroup::Skill};
constexpr Param kBurstP1 = {{2.44, 2.623, 2.806, 3.05, 3.233, 3.416, 3.66, 3.904, 4.148, 4.392, 4.636, 4.88, 5.185, 5.49, 5.795}, TalentGroup::Burst};

// As a template argument of plain_entry the array needs static storage, so it cannot become an
// ordinary local variable.
constexpr EntryRow kRows[] = {
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP2)}},  // Normal2
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal31
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP4)}},  // Normal32
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP5)}},  // Normal41
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP6)}},  // Normal42
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP7)}},  // Normal5
    {kPhysical, SkillType::ChargedAttack, {atk(kNormalP8)}},  // Charged
    {kPhysical, SkillType::PlungingAttackInAction, {atk(kNormalP10)}},  // Plunging1
    {kPhysical, SkillType::PlungingAttackOnGround, {atk(kNormalP11)}},  // Plunging2
    {kPhysical, SkillType::PlungingAttackOnGround, {atk(kNormalP12)}},  // Plunging3
    {kGeo, SkillType::ElementalSkill, {def(kSkillP3)}},  // E1
    {kGeo, SkillType::ElementalSkill, {def(kSkillP4)}},  // E2
    {kGeo, SkillType::ElementalSkill, {def(kSkillP5)}},  // E3
    {kGeo, SkillType::ElementalBurst, {atk(kBurstP1)}},  // Q1
};

// The initializer runs for its side effect at program start. The null first field means that she
// registers no effect of her own.
const bool registered = register_character(CharacterName::Yunjin, {nullptr, plain_entry<kRows>});

}  // namespace

}  // namespace zelo
