// The Geo Traveler (Aether): Geo sword. The second passive's collapse closes
// the normal-attack string (Talent2); the first constellation's CRIT Rate
// inside Wake of Earth's ring (option c1) is the buff AetherGeoC1 for the
// party. Starfell Sword's second explosion (second constellation) deals the
// skill's damage again, so it needs no entry of its own.
#include "core/character/entry_rows.h"
#include "core/characters/traveller_attack.h"

namespace zelo {

namespace {

using namespace rows;
using namespace traveller;
constexpr Element kGeo = Element::Geo;
constexpr Element kPhysical = Element::Physical;

constexpr Param kSkillP1 = {{2.48, 2.666, 2.852, 3.1, 3.286, 3.472, 3.72, 3.968, 4.216, 4.464, 4.712, 4.96, 5.27, 5.58, 5.89}, TalentGroup::Skill};
constexpr Param kBurstP1 = {{1.48, 1.591, 1.702, 1.85, 1.961, 2.072, 2.22, 2.368, 2.516, 2.664, 2.812, 2.96, 3.145, 3.33, 3.515}, TalentGroup::Burst};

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
    {kGeo, SkillType::NormalAttack, {atk_const(0.6)}},  // Talent2: 60% ATK
    {kGeo, SkillType::ElementalSkill, {atk(kSkillP1)}},  // E1
    {kGeo, SkillType::ElementalBurst, {atk(kBurstP1)}},  // Q1
};

std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues& o) {
  if (c.constellation < 1 || !o.flag("c1")) return nullptr;
  return make_effect(0, [](const int&, Attribute& g) {
    g.add_value(AttributeName::CriticalBase, "岩主一命：巍然的青岩", 0.1);
  });
}

const bool registered = register_character(CharacterName::AetherGeo, {create_effect, plain_entry<kRows>});

}  // namespace

}  // namespace zelo
