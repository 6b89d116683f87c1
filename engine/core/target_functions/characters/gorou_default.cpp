// Gorou's objective: Crystal Collapse (with his second passive's DEF bonus)
// while recharge counts up to the demand.
#include "core/characters/anemo/objective_kit.h"
#include "core/characters/geo/gorou.h"

namespace zelo {

namespace {

using namespace kit;

double objective(const double& recharge_demand, SimpleGraph& g, const TargetFunctionContext& ctx) {
  const CharacterCommon& c = ctx.character;
  SimpleDamageBuilder b;
  b.add_def_ratio(rows::kMultiplierLabel, rows::value(gorou::kBurstP2, c));
  if (c.has_talent2) b.add_def_ratio("天赋2：报恩之守", gorou::kBurstDefBonus);
  return hit(b, g, ctx, Element::Geo, SkillType::ElementalBurst, c.level).normal.expectation *
         recharge_up_to(g, recharge_demand);
}

ArtifactEffectConfig sets() { return sets_with({{ArtifactSetName::HuskOfOpulentDreams, "level", {4.0}}}); }

const bool registered = register_target_function(
    TargetFunctionName::GorouDefault, {[](const OptionValues& o, const CharacterCommon&, const WeaponCommon&) {
      return make_objective(o.number("recharge_demand", 1.7), objective, sets);
    }});

}  // namespace

}  // namespace zelo
