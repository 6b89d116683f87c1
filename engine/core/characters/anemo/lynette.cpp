// Lynette: Anemo sword. The Bogglecat Box's Vivid Shots take the element it
// converts to; her passives are part of her effect.
#include <algorithm>

#include "core/character/entry_rows.h"

namespace zelo {

namespace {

using namespace rows;
constexpr Element kElectro = Element::Electro;
constexpr Element kPyro = Element::Pyro;
constexpr Element kCryo = Element::Cryo;
constexpr Element kAnemo = Element::Anemo;
constexpr Element kHydro = Element::Hydro;
constexpr Element kPhysical = Element::Physical;

// ATK ratios by talent level, from the first column to the fifteenth. The two parts of the third
// attack, P3 and P4, keep separate rows here, so a full combo has to add both.
constexpr Param kNormalP1 = {{0.4308, 0.4659, 0.501, 0.551, 0.5861, 0.6262, 0.6813, 0.7364, 0.7915, 0.8516, 0.9117, 0.9718, 1.032, 1.0921, 1.1522}, TalentGroup::Normal};
constexpr Param kNormalP2 = {{0.3761, 0.4067, 0.4374, 0.4811, 0.5117, 0.5467, 0.5948, 0.6429, 0.691, 0.7435, 0.796, 0.8485, 0.9009, 0.9534, 1.0059}, TalentGroup::Normal};
constexpr Param kNormalP3 = {{0.2786, 0.3013, 0.324, 0.3564, 0.3791, 0.405, 0.4406, 0.4763, 0.5119, 0.5508, 0.5897, 0.6286, 0.6674, 0.7063, 0.7452}, TalentGroup::Normal};
constexpr Param kNormalP4 = {{0.2159, 0.2335, 0.2511, 0.2762, 0.2938, 0.3139, 0.3415, 0.3691, 0.3967, 0.4268, 0.457, 0.4871, 0.5172, 0.5474, 0.5775}, TalentGroup::Normal};
constexpr Param kNormalP5 = {{0.6315, 0.6829, 0.7344, 0.8078, 0.8592, 0.9179, 0.9987, 1.0795, 1.1603, 1.2484, 1.3365, 1.4246, 1.5128, 1.6009, 1.689}, TalentGroup::Normal};
constexpr Param kNormalP6 = {{0.442, 0.478, 0.514, 0.5654, 0.6014, 0.6425, 0.699, 0.7556, 0.8121, 0.8738, 0.9355, 0.9972, 1.0588, 1.1205, 1.1822}, TalentGroup::Normal};
constexpr Param kNormalP7 = {{0.614, 0.664, 0.714, 0.7854, 0.8354, 0.8925, 0.971, 1.0496, 1.1281, 1.2138, 1.2995, 1.3852, 1.4708, 1.5565, 1.6422}, TalentGroup::Normal};
constexpr Param kNormalP9 = {{0.6393, 0.6914, 0.7434, 0.8177, 0.8698, 0.9293, 1.011, 1.0928, 1.1746, 1.2638, 1.353, 1.4422, 1.5314, 1.6206, 1.7098}, TalentGroup::Normal};
constexpr Param kNormalP10 = {{1.2784, 1.3824, 1.4865, 1.6351, 1.7392, 1.8581, 2.0216, 2.1851, 2.3486, 2.527, 2.7054, 2.8838, 3.0622, 3.2405, 3.4189}, TalentGroup::Normal};
constexpr Param kNormalP11 = {{1.5968, 1.7267, 1.8567, 2.0424, 2.1723, 2.3209, 2.5251, 2.7293, 2.9336, 3.1564, 3.3792, 3.602, 3.8248, 4.0476, 4.2704}, TalentGroup::Normal};
constexpr Param kSkillP1 = {{2.68, 2.881, 3.082, 3.35, 3.551, 3.752, 4.02, 4.288, 4.556, 4.824, 5.092, 5.36, 5.695, 6.03, 6.365}, TalentGroup::Skill};
constexpr Param kSkillP3 = {{0.312, 0.3354, 0.3588, 0.39, 0.4134, 0.4368, 0.468, 0.4992, 0.5304, 0.5616, 0.5928, 0.624, 0.663, 0.702, 0.741}, TalentGroup::Skill};
// The same 0.25 in all fifteen columns, so the skill's level has no influence. The row reads it
// through hp(), which makes it a share of HP: 20000 HP gives 5000.
constexpr Param kSkillP4 = {{0.25, 0.25, 0.25, 0.25, 0.25, 0.25, 0.25, 0.25, 0.25, 0.25, 0.25, 0.25, 0.25, 0.25, 0.25}, TalentGroup::Skill};
constexpr Param kBurstP1 = {{0.832, 0.8944, 0.9568, 1.04, 1.1024, 1.1648, 1.248, 1.3312, 1.4144, 1.4976, 1.5808, 1.664, 1.768, 1.872, 1.976}, TalentGroup::Burst};
constexpr Param kBurstP2 = {{0.512, 0.5504, 0.5888, 0.64, 0.6784, 0.7168, 0.768, 0.8192, 0.8704, 0.9216, 0.9728, 1.024, 1.088, 1.152, 1.216}, TalentGroup::Burst};
// Shared by the Anemo Q3 row and its four converted versions, which therefore have equal ratios
// and differ in element alone.
constexpr Param kBurstP3 = {{0.456, 0.4902, 0.5244, 0.57, 0.6042, 0.6384, 0.684, 0.7296, 0.7752, 0.8208, 0.8664, 0.912, 0.969, 1.026, 1.083}, TalentGroup::Burst};

// The position in this array is the entry index, so keep the order fixed when editing. The
// converted shots run Hydro, Pyro, Electro, Cryo, an order that differs from other characters'
// tables, so indices cannot be copied between them. EHeal is marked Physical and NoneType, the
// same pair that the target functions' heal helper uses for a heal.
constexpr EntryRow kRows[] = {
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP2)}},  // Normal2
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal31
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP4)}},  // Normal32
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP5)}},  // Normal4
    {kPhysical, SkillType::ChargedAttack, {atk(kNormalP6)}},  // Charged11
    {kPhysical, SkillType::ChargedAttack, {atk(kNormalP7)}},  // Charged12
    {kPhysical, SkillType::PlungingAttackInAction, {atk(kNormalP9)}},  // Plunging1
    {kPhysical, SkillType::PlungingAttackOnGround, {atk(kNormalP10)}},  // Plunging2
    {kPhysical, SkillType::PlungingAttackOnGround, {atk(kNormalP11)}},  // Plunging3
    {kAnemo, SkillType::ElementalSkill, {atk(kSkillP1)}},  // E1
    {kAnemo, SkillType::ElementalSkill, {atk(kSkillP3)}},  // E2
    {Element::Physical, SkillType::NoneType, {hp(kSkillP4)}, HitKind::Heal},  // EHeal
    {kAnemo, SkillType::ElementalBurst, {atk(kBurstP1)}},  // Q1
    {kAnemo, SkillType::ElementalBurst, {atk(kBurstP2)}},  // Q2
    {kAnemo, SkillType::ElementalBurst, {atk(kBurstP3)}},  // Q3
    {kHydro, SkillType::ElementalBurst, {atk(kBurstP3)}},  // Q3Hydro
    {kPyro, SkillType::ElementalBurst, {atk(kBurstP3)}},  // Q3Pyro
    {kElectro, SkillType::ElementalBurst, {atk(kBurstP3)}},  // Q3Electro
    {kCryo, SkillType::ElementalBurst, {atk(kBurstP3)}},  // Q3Cryo
};

// Sophisticated Synergy: ATK by the number of elemental types in the party.
constexpr double kSynergy[4] = {0.08, 0.12, 0.16, 0.2};

// Final bonus sizes, worked out once from the unlocked passives and the options. Zero stands for a
// passive that is locked or has a rate of zero.
struct Passives {
  double atk, burst_bonus;
};

// Does the option reading up front and hands make_effect two finished numbers, so the function
// that later touches the attributes needs neither the character nor the options.
std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues& o) {
  // The clamp protects the array lookup on the next line: a count of 0 is treated as 1 and a count
  // of 7 as 4, so types - 1 stays within 0 to 3.
  const int types = std::clamp(o.integer("talent1_count"), 1, 4);
  // The rate scales the bonus down for partial uptime. Three elemental types at a rate of 0.5 give
  // 0.16 * 0.5 = 0.08 ATK; without the first passive the value is 0 whatever the options say.
  const Passives p{c.has_talent1 ? kSynergy[types - 1] * o.number("talent1_rate") : 0.0,
                   c.has_talent2 ? 0.15 * o.number("talent2_rate") : 0.0};
  // The lambda captures nothing and receives the Passives as an argument, so it holds no reference
  // to the locals of create_effect, which are gone by the time the effect is used.
  return make_effect(p, [](const Passives& p, Attribute& g) {
    // The check keeps a bonus of zero from being added under this label.
    if (p.atk > 0.0) g.add_atk_percentage("琳妮特天赋1：巧施协同", p.atk);
    // Raises the burst's damage bonus in the attributes instead of in a damage entry, which is why
    // the Q rows need no special handling. At full rate it is 0.15.
    if (p.burst_bonus > 0.0) g.add_value(AttributeName::BonusElementalBurst, "琳妮特天赋2：道具完备", p.burst_bonus);
  });
}

// Both slots are filled: the passives act through the effect, and plain_entry serves the rows of
// kRows with no extras of its own.
const bool registered = register_character(CharacterName::Lynette, {create_effect, plain_entry<kRows>});

}  // namespace

}  // namespace zelo
