// Furina's objective: one attack of each Salon Member, three party members above
// half HP feeding them.
#include "core/characters/hydro/furina_tables.h"
#include "core/target_functions/characters/pyro_hydro_objective.h"

namespace zelo {

namespace {

using furina::Id;

struct Options {
  OptionValues skill;
};

double furina_default(const Options& o, SimpleGraph& g, const TargetFunctionContext& ctx) {
  double sum = 0;
  for (Id id : {Id::E2, Id::E3, Id::E4})
    sum += objective::entry(CharacterName::Furina, id, o.skill, g, ctx).normal.expectation;
  return sum;
}

const bool registered = register_target_function(
    TargetFunctionName::FurinaDefault,
    {[](const OptionValues&, const CharacterCommon&, const WeaponCommon&) -> std::unique_ptr<TargetFunction> {
      return objective::make(Options{objective::options({{"hp_above50_count", 3}})}, furina_default,
                             [] { return objective::sets_with({{ArtifactSetName::GoldenTroupe, "rate", 1}}); });
    }});

}  // namespace

}  // namespace zelo
