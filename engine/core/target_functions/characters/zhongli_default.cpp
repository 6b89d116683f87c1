// Zhongli's objective: Planet Befall while recharge counts up to the demand.
#include "core/characters/anemo/objective_kit.h"
#include "core/characters/geo/zhongli.h"

namespace zelo {

namespace {

using namespace kit;

double objective(const double& recharge_demand, SimpleGraph& g, const TargetFunctionContext& ctx) {
  const CharacterCommon& c = ctx.character;
  SimpleDamageBuilder b;
  b.add_atk_ratio(rows::kMultiplierLabel, rows::value(zhongli::kBurstP1, c));
  return hit(b, g, ctx, Element::Geo, SkillType::ElementalBurst, c.level).normal.expectation *
         recharge_up_to(g, recharge_demand);
}

// Tenacity of the Millelith while his shield's skill hits.
ArtifactEffectConfig sets() { return sets_with({{ArtifactSetName::TenacityOfTheMillelith, "rate", {1.0}}}); }

const bool registered = register_target_function(
    TargetFunctionName::ZhongliDefault, {[](const OptionValues& o, const CharacterCommon&, const WeaponCommon&) {
      return make_objective(o.number("recharge_demand", 1.0), objective, sets);
    }});

}  // namespace

}  // namespace zelo
