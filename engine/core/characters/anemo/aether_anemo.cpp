// The Anemo Traveler (Aether): Anemo sword. The sixth constellation lowers the
// resistance the burst's own hits meet.
#include "core/character/entry_rows.h"

namespace zelo {

namespace {

using namespace rows;
// The element constants shorten the row table below. Q2 needs four of them because the same burst
// multiplier is listed once for each element it can take.
constexpr Element kElectro = Element::Electro;
constexpr Element kPyro = Element::Pyro;
constexpr Element kCryo = Element::Cryo;
constexpr Element kAnemo = Element::Anemo;
constexpr Element kHydro = Element::Hydro;
constexpr Element kPhysical = Element::Physical;

// Each Param holds fifteen multipliers, indexed by a zero-based talent level, and the group after
// them picks which of the character's three levels is used. At normal level index 9 this one gives
// 0.8789, so Normal1 deals 87.89% of ATK before other factors.
constexpr Param kNormalP1 = {{0.4446, 0.4808, 0.517, 0.5687, 0.6049, 0.6463, 0.7031, 0.76, 0.8169, 0.8789, 0.9409, 1.003, 1.065, 1.1271, 1.1891}, TalentGroup::Normal};
constexpr Param kNormalP2 = {{0.4343, 0.4697, 0.505, 0.5555, 0.5909, 0.6313, 0.6868, 0.7424, 0.7979, 0.8585, 0.9191, 0.9797, 1.0403, 1.1009, 1.1615}, TalentGroup::Normal};
constexpr Param kNormalP3 = {{0.5298, 0.5729, 0.616, 0.6776, 0.7207, 0.77, 0.8378, 0.9055, 0.9733, 1.0472, 1.1211, 1.195, 1.269, 1.3429, 1.4168}, TalentGroup::Normal};
constexpr Param kNormalP4 = {{0.5831, 0.6305, 0.678, 0.7458, 0.7933, 0.8475, 0.9221, 0.9967, 1.0712, 1.1526, 1.234, 1.3153, 1.3967, 1.478, 1.5594}, TalentGroup::Normal};
constexpr Param kNormalP5 = {{0.7078, 0.7654, 0.823, 0.9053, 0.9629, 1.0288, 1.1193, 1.2098, 1.3003, 1.3991, 1.4979, 1.5966, 1.6954, 1.7941, 1.8929}, TalentGroup::Normal};
constexpr Param kNormalP6 = {{0.559, 0.6045, 0.65, 0.715, 0.7605, 0.8125, 0.884, 0.9555, 1.027, 1.105, 1.183, 1.261, 1.339, 1.417, 1.495}, TalentGroup::Normal};
constexpr Param kNormalP7 = {{0.7224, 0.7812, 0.84, 0.924, 0.9828, 1.05, 1.1424, 1.2348, 1.3272, 1.428, 1.5288, 1.6296, 1.7304, 1.8312, 1.932}, TalentGroup::Normal};
constexpr Param kNormalP9 = {{0.6393, 0.6914, 0.7434, 0.8177, 0.8698, 0.9293, 1.011, 1.0928, 1.1746, 1.2638, 1.353, 1.4422, 1.5314, 1.6206, 1.7098}, TalentGroup::Normal};
constexpr Param kNormalP10 = {{1.2784, 1.3824, 1.4865, 1.6351, 1.7392, 1.8581, 2.0216, 2.1851, 2.3486, 2.527, 2.7054, 2.8838, 3.0622, 3.2405, 3.4189}, TalentGroup::Normal};
constexpr Param kNormalP11 = {{1.5968, 1.7267, 1.8567, 2.0424, 2.1723, 2.3209, 2.5251, 2.7293, 2.9336, 3.1564, 3.3792, 3.602, 3.8248, 4.0476, 4.2704}, TalentGroup::Normal};
constexpr Param kSkillP1 = {{0.12, 0.129, 0.138, 0.15, 0.159, 0.168, 0.18, 0.192, 0.204, 0.216, 0.228, 0.24, 0.255, 0.27, 0.285}, TalentGroup::Skill};
constexpr Param kSkillP2 = {{0.168, 0.1806, 0.1932, 0.21, 0.2226, 0.2352, 0.252, 0.2688, 0.2856, 0.3024, 0.3192, 0.336, 0.357, 0.378, 0.399}, TalentGroup::Skill};
constexpr Param kSkillP3 = {{1.76, 1.892, 2.024, 2.2, 2.332, 2.464, 2.64, 2.816, 2.992, 3.168, 3.344, 3.52, 3.74, 3.96, 4.18}, TalentGroup::Skill};
constexpr Param kSkillP4 = {{1.92, 2.064, 2.208, 2.4, 2.544, 2.688, 2.88, 3.072, 3.264, 3.456, 3.648, 3.84, 4.08, 4.32, 4.56}, TalentGroup::Skill};
constexpr Param kBurstP1 = {{0.808, 0.8686, 0.9292, 1.01, 1.0706, 1.1312, 1.212, 1.2928, 1.3736, 1.4544, 1.5352, 1.616, 1.717, 1.818, 1.919}, TalentGroup::Burst};
// Four rows share this parameter, so changing a number here moves Q2 for Pyro, Cryo, Electro and
// Hydro together.
constexpr Param kBurstP2 = {{0.248, 0.2666, 0.2852, 0.31, 0.3286, 0.3472, 0.372, 0.3968, 0.4216, 0.4464, 0.4712, 0.496, 0.527, 0.558, 0.589}, TalentGroup::Burst};

// A row's position is its entry index: 0 to 9 are the normal, charged and plunging hits, 10 to 13
// the skill, 14 is Q1 and 15 to 18 are Q2. Inserting or moving a row changes what every index
// after it means to callers.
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
    {kAnemo, SkillType::ElementalSkill, {atk(kSkillP1)}},  // E1
    {kAnemo, SkillType::ElementalSkill, {atk(kSkillP2)}},  // E2
    {kAnemo, SkillType::ElementalSkill, {atk(kSkillP3)}},  // E3
    {kAnemo, SkillType::ElementalSkill, {atk(kSkillP4)}},  // E4
    {kAnemo, SkillType::ElementalBurst, {atk(kBurstP1)}},  // Q1
    {kPyro, SkillType::ElementalBurst, {atk(kBurstP2)}},  // Q2Pyro
    {kCryo, SkillType::ElementalBurst, {atk(kBurstP2)}},  // Q2Cryo
    {kElectro, SkillType::ElementalBurst, {atk(kBurstP2)}},  // Q2Electro
    {kHydro, SkillType::ElementalBurst, {atk(kBurstP2)}},  // Q2Hydro
};

// The row supplies the multiplier and the hit description, and constellation extras go into the
// same builder afterwards. The attribute and option parameters are unnamed because no entry here
// depends on them.
HitSpec damage_entry(const CharacterCommon& c, Attribute&, int index, const OptionValues&, DamageBuilder& b) {
  const HitSpec hit = apply_row(row_at(kRows, index), c, b);
  // Testing the skill type instead of an index covers Q1 and the four Q2 rows whatever their
  // element. The 0.2 goes into the builder, not the attributes, which keeps it off skill and
  // normal entries.
  if (c.constellation >= 6 && hit.skill == SkillType::ElementalBurst) b.add_res_minus("六命：纠缠的信风", 0.2);
  return hit;
}

// Handles the part of the kit that changes the character's attributes instead of a single hit.
// Below the second constellation there is nothing to change, and the result is null.
std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues&) {
  if (c.constellation < 2) return nullptr;
  // The effect has no options to carry, so a dummy 0 fixes the option type as int, and the
  // lambda's first parameter has to match that type. It adds 0.16, meaning 16 percentage points of
  // recharge.
  return make_effect(
      0, [](const int&, Attribute& g) { g.add_value(AttributeName::Recharge, "空二命：革新的旋风", 0.16); });
}

// The constant exists for its initializer, which registers the character during static
// initialization. In the braces the effect factory comes first and the damage routine second.
const bool registered = register_character(CharacterName::AetherAnemo, {create_effect, damage_entry});

}  // namespace

}  // namespace zelo
