// Albedo's objective: his burst's hit, fourteen Transient Blossoms and seven
// Fatal Blossoms, all at level 90, with four stacks of Fatal Reckoning from
// his second constellation.
#include "core/characters/anemo/objective_kit.h"
#include "core/characters/geo/albedo.h"

namespace zelo {

namespace {

using namespace kit;

double objective(const int&, SimpleGraph& g, const TargetFunctionContext& ctx) {
  const CharacterCommon& c = ctx.character;
  const bool c2 = c.constellation >= 2;
  constexpr int kLevel = 90;
  SimpleDamageBuilder skill;
  skill.add_def_ratio(rows::kMultiplierLabel, rows::value(albedo::kSkillP2, c));
  SimpleDamageBuilder blossom;
  blossom.add_atk_ratio(rows::kMultiplierLabel, rows::value(albedo::kBurstP2, c));
  SimpleDamageBuilder burst;
  burst.add_atk_ratio(rows::kMultiplierLabel, rows::value(albedo::kBurstP1, c));
  if (c2)
    for (SimpleDamageBuilder* b : {&skill, &blossom, &burst})
      b->add_def_ratio("二命：显生之宙", albedo::kFatalReckoningDefRatio);
  const auto e = [&](const SimpleDamageBuilder& b, SkillType s) {
    return hit(b, g, ctx, Element::Geo, s, kLevel).normal.expectation;
  };
  return e(burst, SkillType::ElementalBurst) + 14.0 * e(skill, SkillType::ElementalSkill) +
         7.0 * e(blossom, SkillType::ElementalBurst);
}

// Husk of Opulent Dreams at its four stacks.
ArtifactEffectConfig sets() { return sets_with({{ArtifactSetName::HuskOfOpulentDreams, "level", {4.0}}}); }

const bool registered = register_target_function(TargetFunctionName::AlbedoDefault,
                                                 {[](const OptionValues&, const CharacterCommon&, const WeaponCommon&) {
                                                   return make_objective(0, objective, sets);
                                                 }});

}  // namespace

}  // namespace zelo
