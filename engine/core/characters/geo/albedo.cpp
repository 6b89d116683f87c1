// Albedo: Geo sword. His second constellation adds DEF to his burst hits at
// four stacks of Fatal Reckoning.
#include "core/characters/geo/albedo.h"

#include "core/character/entry_rows.h"

namespace zelo {

namespace {

using namespace rows;
using namespace albedo;
// Defines Albedo's hits and registers them under his name. A caller's index picks a row, the row
// is applied at his talent levels, and from constellation 2 the burst rows gain a DEF term. The
// skill and burst Params that are not declared here come from albedo.h, where his target function
// can share them.
constexpr Element kGeo = Element::Geo;
constexpr Element kPhysical = Element::Physical;

constexpr Param kNormalP1 = {{0.3674, 0.3973, 0.4272, 0.4699, 0.4998, 0.534, 0.581, 0.628, 0.675, 0.7262, 0.785, 0.8541, 0.9231, 0.9922, 1.0676}, TalentGroup::Normal};
// Same values as kNormalP1, but a slot of its own, so the first two normal hits can be changed
// separately.
constexpr Param kNormalP2 = {{0.3674, 0.3973, 0.4272, 0.4699, 0.4998, 0.534, 0.581, 0.628, 0.675, 0.7262, 0.785, 0.8541, 0.9231, 0.9922, 1.0676}, TalentGroup::Normal};
constexpr Param kNormalP3 = {{0.4745, 0.5132, 0.5518, 0.607, 0.6456, 0.6898, 0.7504, 0.8111, 0.8718, 0.9381, 1.0139, 1.1032, 1.1924, 1.2816, 1.3789}, TalentGroup::Normal};
constexpr Param kNormalP4 = {{0.4975, 0.538, 0.5785, 0.6364, 0.6768, 0.7231, 0.7868, 0.8504, 0.914, 0.9835, 1.063, 1.1565, 1.2501, 1.3436, 1.4457}, TalentGroup::Normal};
constexpr Param kNormalP5 = {{0.6207, 0.6713, 0.7218, 0.794, 0.8445, 0.9022, 0.9816, 1.061, 1.1404, 1.227, 1.3263, 1.443, 1.5597, 1.6764, 1.8038}, TalentGroup::Normal};
constexpr Param kNormalP6 = {{0.473, 0.5115, 0.55, 0.605, 0.6435, 0.6875, 0.748, 0.8085, 0.869, 0.935, 1.0106, 1.0996, 1.1885, 1.2774, 1.3745}, TalentGroup::Normal};
constexpr Param kNormalP7 = {{0.602, 0.651, 0.7, 0.77, 0.819, 0.875, 0.952, 1.029, 1.106, 1.19, 1.2863, 1.3994, 1.5126, 1.6258, 1.7493}, TalentGroup::Normal};
constexpr Param kNormalP9 = {{0.6393, 0.6914, 0.7434, 0.8177, 0.8698, 0.9293, 1.011, 1.0928, 1.1746, 1.2638, 1.353, 1.4422, 1.5314, 1.6206, 1.7098}, TalentGroup::Normal};
constexpr Param kNormalP10 = {{1.2784, 1.3824, 1.4865, 1.6351, 1.7392, 1.8581, 2.0216, 2.1851, 2.3486, 2.527, 2.7054, 2.8838, 3.0622, 3.2405, 3.4189}, TalentGroup::Normal};
constexpr Param kNormalP11 = {{1.5968, 1.7267, 1.8567, 2.0424, 2.1723, 2.3209, 2.5251, 2.7293, 2.9336, 3.1564, 3.3792, 3.602, 3.8248, 4.0476, 4.2704}, TalentGroup::Normal};
constexpr Param kSkillP1 = {{1.304, 1.4018, 1.4996, 1.63, 1.7278, 1.8256, 1.956, 2.0864, 2.2168, 2.3472, 2.4776, 2.608, 2.771, 2.934, 3.097}, TalentGroup::Skill};

// Row order is the entry index, counted from 0, and the trailing names are labels the compiler
// does not check. Inserting a row in the middle would shift the later entries. ETransientBlossom,
// index 11, is the one row that scales with DEF instead of ATK.
constexpr EntryRow kRows[] = {
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP2)}},  // Normal2
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal3
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP4)}},  // Normal4
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP5)}},  // Normal5
    {kPhysical, SkillType::ChargedAttack, {atk(kNormalP6)}},  // Charged11
    {kPhysical, SkillType::ChargedAttack, {atk(kNormalP7)}},  // Charged12
    {kPhysical, SkillType::PlungingAttackInAction, {atk(kNormalP9)}},  // Plunging1
    {kPhysical, SkillType::PlungingAttackOnGround, {atk(kNormalP10)}},  // Plunging2
    {kPhysical, SkillType::PlungingAttackOnGround, {atk(kNormalP11)}},  // Plunging3
    {kGeo, SkillType::ElementalSkill, {atk(kSkillP1)}},  // E1
    {kGeo, SkillType::ElementalSkill, {def(kSkillP2)}},  // ETransientBlossom
    {kGeo, SkillType::ElementalBurst, {atk(kBurstP1)}},  // Q1
    {kGeo, SkillType::ElementalBurst, {atk(kBurstP2)}},  // QFatalBlossom
};

// Both burst rows, 12 and 13, share the bonus because the test is on skill type. At constellation
// 2 and the tenth burst column, QFatalBlossom becomes 1.296 of ATK plus 1.2 of DEF.
HitSpec damage_entry(const CharacterCommon& c, Attribute&, int index, const OptionValues&, DamageBuilder& b) {
  // Has to run first, since the hit it returns carries the skill type tested below.
  const HitSpec hit = apply_row(row_at(kRows, index), c, b);
  // The ratio is a constant for four stacks, 4 * 0.3 = 1.2, so no stack option is read and fewer
  // stacks cannot be expressed here.
  if (hit.skill == SkillType::ElementalBurst && c.constellation >= 2)
    b.add_def_ratio("二命：显生之宙", kFatalReckoningDefRatio);
  return hit;
}

// The variable exists for its initializer, which registers the character during static
// initialization. The null first member means Albedo has no effect creator, so his constellation
// works through damage_entry alone.
const bool registered = register_character(CharacterName::Albedo, {nullptr, damage_entry});

}  // namespace

}  // namespace zelo
