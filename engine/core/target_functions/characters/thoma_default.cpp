// Thoma's objective: his shields grow with Max HP, counted by energy recharge up
// to a demand.
#include "core/target_functions/characters/pyro_hydro_objective.h"

namespace zelo {

namespace {

struct Options {
  double recharge_demand;
};

double thoma_default(const Options& o, SimpleGraph& g, const TargetFunctionContext&) {
  return g.get_value(AttributeName::HP) * objective::recharge_up_to(g, o.recharge_demand);
}

const bool registered = register_target_function(
    TargetFunctionName::ThomaDefault,
    {[](const OptionValues& o, const CharacterCommon&, const WeaponCommon&) -> std::unique_ptr<TargetFunction> {
      return objective::make(Options{o.number("recharge_demand", 1.0)}, thoma_default, [] {
        return objective::sets_with({{ArtifactSetName::TenacityOfTheMillelith, "rate", 1}});
      });
    }});

}  // namespace

}  // namespace zelo
