// Sucrose's objective: the mastery she shares, while recharge counts up to
// the demand, more with Viridescent Venerer.
#include "core/characters/anemo/objective_kit.h"

namespace zelo {

namespace {

using namespace kit;

double objective(const double& recharge_demand, SimpleGraph& g, const TargetFunctionContext& ctx) {
  const double vv = count_set_pieces(ctx.artifacts, ArtifactSetName::ViridescentVenerer) >= 4 ? 1.278 : 1.0;
  return recharge_up_to(g, recharge_demand) * total_mastery(g) * vv;
}

const bool registered = register_target_function(
    TargetFunctionName::SucroseDefault, {[](const OptionValues& o, const CharacterCommon&, const WeaponCommon&) {
      return make_objective(o.number("recharge_demand", 1.0), objective);
    }});

}  // namespace

}  // namespace zelo
