// The Anemo Traveler (Aether): Anemo sword. The sixth constellation lowers the
// resistance the burst's own hits meet.
#include "core/character/entry_rows.h"
#include "core/characters/traveller_attack.h"

namespace zelo {

namespace {

using namespace rows;
using namespace traveller;
constexpr Element kElectro = Element::Electro;
constexpr Element kPyro = Element::Pyro;
constexpr Element kCryo = Element::Cryo;
constexpr Element kAnemo = Element::Anemo;
constexpr Element kHydro = Element::Hydro;
constexpr Element kPhysical = Element::Physical;

// Each table is read at a zero-based level, and the group names the talent whose level is used. At
// index 9 this one gives 0.216, so the hit deals 21.6% of ATK before other factors.
constexpr Param kSkillP1 = {{0.12, 0.129, 0.138, 0.15, 0.159, 0.168, 0.18, 0.192, 0.204, 0.216, 0.228, 0.24, 0.255, 0.27, 0.285}, TalentGroup::Skill};
constexpr Param kSkillP2 = {{0.168, 0.1806, 0.1932, 0.21, 0.2226, 0.2352, 0.252, 0.2688, 0.2856, 0.3024, 0.3192, 0.336, 0.357, 0.378, 0.399}, TalentGroup::Skill};
constexpr Param kSkillP3 = {{1.76, 1.892, 2.024, 2.2, 2.332, 2.464, 2.64, 2.816, 2.992, 3.168, 3.344, 3.52, 3.74, 3.96, 4.18}, TalentGroup::Skill};
constexpr Param kSkillP4 = {{1.92, 2.064, 2.208, 2.4, 2.544, 2.688, 2.88, 3.072, 3.264, 3.456, 3.648, 3.84, 4.08, 4.32, 4.56}, TalentGroup::Skill};
constexpr Param kBurstP1 = {{0.808, 0.8686, 0.9292, 1.01, 1.0706, 1.1312, 1.212, 1.2928, 1.3736, 1.4544, 1.5352, 1.616, 1.717, 1.818, 1.919}, TalentGroup::Burst};
// All four Q2 rows share this table and differ only in element, so a change here moves every one
// of them.
constexpr Param kBurstP2 = {{0.248, 0.2666, 0.2852, 0.31, 0.3286, 0.3472, 0.372, 0.3968, 0.4216, 0.4464, 0.4712, 0.496, 0.527, 0.558, 0.589}, TalentGroup::Burst};

// The position of a row is its entry index: Normal1 is 0, E1 is 10 and Q1 is 14. Inserting or
// moving a row changes what a given index computes. Each row sets one term and leaves the other
// two at their defaults.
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

HitSpec damage_entry(const CharacterCommon& c, Attribute&, int index, const OptionValues&, DamageBuilder& b) {
  // The row is applied first because the hit it returns carries the skill type tested next.
  const HitSpec hit = apply_row(row_at(kRows, index), c, b);
  // The reduction goes to this hit's builder, not to the attribute graph, so other entries don't
  // see it. It covers Q1 and the four Q2 rows, indices 14 to 18.
  if (c.constellation >= 6 && hit.skill == SkillType::ElementalBurst) b.add_res_minus("六命：纠缠的信风", 0.2);
  return hit;
}

// Below the second constellation there is nothing to add to the graph, and null says so.
std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues&) {
  if (c.constellation < 2) return nullptr;
  // The effect needs no options. The 0 only fixes the option type as int, which the function takes
  // and ignores.
  return make_effect(
      0, [](const int&, Attribute& g) { g.add_value(AttributeName::Recharge, "空二命：革新的旋风", 0.16); });
}

// Initialising this constant performs the registration. The braces follow the field order of
// CharacterBehaviour: effect maker first, then damage routine.
const bool registered = register_character(CharacterName::AetherAnemo, {create_effect, damage_entry});

}  // namespace

}  // namespace zelo
