// Yunjin's objective: her DEF (which her Flying Cloud Flag Formation hands to
// the party) while recharge counts up to the demand.
#include "core/characters/anemo/objective_kit.h"

namespace zelo {

namespace {

using namespace kit;

double objective(const double& recharge_demand, SimpleGraph& g, const TargetFunctionContext&) {
  return g.get_value(AttributeName::DEF) * recharge_up_to(g, recharge_demand);
}

ArtifactEffectConfig sets() { return sets_with({{ArtifactSetName::HuskOfOpulentDreams, "level", {4.0}}}); }

const bool registered = register_target_function(
    TargetFunctionName::YunjinDefault, {[](const OptionValues& o, const CharacterCommon&, const WeaponCommon&) {
      return make_objective(o.number("recharge_demand", 1.0), objective, sets);
    }});

}  // namespace

}  // namespace zelo
