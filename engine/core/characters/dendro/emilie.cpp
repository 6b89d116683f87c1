// Emilie: Dendro polearm. Talent1 is the Cleardew Cologne of her first
// passive (not skill damage). Burning enemies (skill option enemy_burn) take
// more from her second passive; her sixth constellation (skill option
// use_c6) turns her normal and charged attacks Dendro and adds ATK scaling.
#include <algorithm>

#include "core/character/entry_rows.h"

namespace zelo {

namespace {

using namespace rows;
constexpr Element kDendro = Element::Dendro;
constexpr Element kPhysical = Element::Physical;

// All arrays in this group are fractions of ATK by talent level. The group tag, not the array's
// name, is what ties a value to the normal, skill or burst level.
constexpr Param kNormalP1 = {{0.4856, 0.5251, 0.5647, 0.6211, 0.6607, 0.7058, 0.7679, 0.8301, 0.8922, 0.9599, 1.0277, 1.0954, 1.1632, 1.231, 1.2987}, TalentGroup::Normal};
constexpr Param kNormalP2 = {{0.449, 0.4855, 0.522, 0.5742, 0.6108, 0.6526, 0.71, 0.7674, 0.8248, 0.8875, 0.9501, 1.0128, 1.0754, 1.138, 1.2007}, TalentGroup::Normal};
constexpr Param kNormalP3 = {{0.593, 0.6413, 0.6895, 0.7585, 0.8068, 0.8619, 0.9378, 1.0136, 1.0895, 1.1722, 1.255, 1.3377, 1.4205, 1.5032, 1.5859}, TalentGroup::Normal};
constexpr Param kNormalP4 = {{0.751, 0.8122, 0.8733, 0.9606, 1.0217, 1.0916, 1.1877, 1.2837, 1.3798, 1.4846, 1.5894, 1.6942, 1.799, 1.9038, 2.0086}, TalentGroup::Normal};
constexpr Param kNormalP5 = {{0.9133, 0.9877, 1.062, 1.1682, 1.2425, 1.3275, 1.4443, 1.5611, 1.678, 1.8054, 1.9328, 2.0603, 2.1877, 2.3152, 2.4426}, TalentGroup::Normal};
constexpr Param kNormalP7 = {{0.6393, 0.6914, 0.7434, 0.8177, 0.8698, 0.9293, 1.011, 1.0928, 1.1746, 1.2638, 1.353, 1.4422, 1.5314, 1.6206, 1.7098}, TalentGroup::Normal};
constexpr Param kNormalP8 = {{1.2784, 1.3824, 1.4865, 1.6351, 1.7392, 1.8581, 2.0216, 2.1851, 2.3486, 2.527, 2.7054, 2.8838, 3.0622, 3.2405, 3.4189}, TalentGroup::Normal};
constexpr Param kNormalP9 = {{1.5968, 1.7267, 1.8567, 2.0424, 2.1723, 2.3209, 2.5251, 2.7293, 2.9336, 3.1564, 3.3792, 3.602, 3.8248, 4.0476, 4.2704}, TalentGroup::Normal};
constexpr Param kSkillP1 = {{0.4708, 0.5061, 0.5414, 0.5885, 0.6238, 0.6591, 0.7062, 0.7533, 0.8004, 0.8474, 0.8945, 0.9416, 1.0005, 1.0593, 1.1182}, TalentGroup::Skill};
constexpr Param kSkillP2 = {{0.396, 0.4257, 0.4554, 0.495, 0.5247, 0.5544, 0.594, 0.6336, 0.6732, 0.7128, 0.7524, 0.792, 0.8415, 0.891, 0.9405}, TalentGroup::Skill};
constexpr Param kSkillP3 = {{0.84, 0.903, 0.966, 1.05, 1.113, 1.176, 1.26, 1.344, 1.428, 1.512, 1.596, 1.68, 1.785, 1.89, 1.995}, TalentGroup::Skill};
// The numbering skips P4, so this array feeds the row called E4 even though its name says P5.
constexpr Param kSkillP5 = {{0.3852, 0.4141, 0.443, 0.4815, 0.5104, 0.5393, 0.5778, 0.6163, 0.6548, 0.6934, 0.7319, 0.7704, 0.8186, 0.8667, 0.9149}, TalentGroup::Skill};
constexpr Param kBurstP1 = {{2.172, 2.3349, 2.4978, 2.715, 2.8779, 3.0408, 3.258, 3.4752, 3.6924, 3.9096, 4.1268, 4.344, 4.6155, 4.887, 5.1585}, TalentGroup::Burst};

// Position is the entry index. The last row differs from the rest: atk_const(6.0) is 600% of ATK
// at any talent level, and its type NoneType means that tests on the skill type pass it by.
constexpr EntryRow kRows[] = {
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP2)}},  // Normal2
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal3
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP4)}},  // Normal4
    {kPhysical, SkillType::ChargedAttack, {atk(kNormalP5)}},  // Charged
    {kPhysical, SkillType::PlungingAttackInAction, {atk(kNormalP7)}},  // Plunging1
    {kPhysical, SkillType::PlungingAttackOnGround, {atk(kNormalP8)}},  // Plunging2
    {kPhysical, SkillType::PlungingAttackOnGround, {atk(kNormalP9)}},  // Plunging3
    {kDendro, SkillType::ElementalSkill, {atk(kSkillP1)}},  // E1
    {kDendro, SkillType::ElementalSkill, {atk(kSkillP2)}},  // E2
    {kDendro, SkillType::ElementalSkill, {atk(kSkillP3)}},  // E3
    {kDendro, SkillType::ElementalSkill, {atk(kSkillP5)}},  // E4
    {kDendro, SkillType::ElementalBurst, {atk(kBurstP1)}},  // Q1
    {kDendro, SkillType::NoneType, {atk_const(6.0)}},  // Talent1
};
// Counting from zero, Talent1 is row 13, right after Q1 at 12. Its NoneType gives no way to
// recognise it by type, so the first constellation finds it by this index, which must follow the
// row if the table changes.
constexpr int kCologne = 13;

// The row is applied first, since the conditions below read the skill type from the hit it
// returns. Each condition stands alone, so one hit can collect several of them.
HitSpec damage_entry(const CharacterCommon& c, Attribute& g, int index, const OptionValues& o, DamageBuilder& b) {
  HitSpec hit = apply_row(row_at(kRows, index), c, b);
  // No test on the hit, so all fourteen entries gain this. An ATK of 2000 gives 0.3, and the cap
  // is reached at 2400.
  if (o.flag("enemy_burn") && c.has_talent2)  // 15% per 1,000 ATK, at most 36%
    b.add_bonus("天赋2：精馏", std::min(0.15 * g.get_value(AttributeName::ATK) / 1000.0, 0.36));
  // The five entries E1 to E4 and Talent1 get 20%; the burst does not.
  if ((hit.skill == SkillType::ElementalSkill || index == kCologne) && c.constellation >= 1)
    b.add_bonus("一命：淡香浸析", 0.2);
  // The test is on skill type, not element, so plunging attacks stay Physical even with the option
  // on.
  if (o.flag("use_c6") && c.constellation >= 6 &&
      (hit.skill == SkillType::NormalAttack || hit.skill == SkillType::ChargedAttack)) {
    // The element is assigned directly, and since it lives in the returned hit, the change has to
    // come before the return.
    hit.element = kDendro;
    // This adds 300% of ATK to the row's own multiplier: the first normal attack at level 1 goes
    // from 0.4856 to 3.4856 of ATK.
    b.add_atk_ratio("六命：茉洁香迹", 3.0);
  }
  return hit;
}

// The null first member means she has no effect that changes attributes. Her passives and
// constellations act only inside damage_entry.
const bool registered = register_character(CharacterName::Emilie, {nullptr, damage_entry});

}  // namespace

}  // namespace zelo
