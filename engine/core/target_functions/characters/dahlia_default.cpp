// Dahlia's objective: the Shield of Sacred Favor his burst summons, counted by
// energy recharge up to the demand, under Tenacity of the Millelith.
#include "core/characters/hydro/dahlia_tables.h"
#include "core/target_functions/characters/pyro_hydro_objective.h"

namespace zelo {

namespace {

struct Options {
  double recharge_demand;
};

double dahlia_default(const Options& o, SimpleGraph& g, const TargetFunctionContext& ctx) {
  const double shield = objective::entry(CharacterName::Dahlia, dahlia::Id::QShield, {}, g, ctx).normal.expectation;
  return shield * objective::recharge_up_to(g, o.recharge_demand);
}

const bool registered = register_target_function(
    TargetFunctionName::DahliaDefault,
    {[](const OptionValues& o, const CharacterCommon&, const WeaponCommon&) -> std::unique_ptr<TargetFunction> {
      return objective::make(Options{o.number("recharge_demand", 1.0)}, dahlia_default, [] {
        return objective::sets_with({{ArtifactSetName::TenacityOfTheMillelith, "rate", 1}});
      });
    }});

}  // namespace

}  // namespace zelo
