// Yanfei's objective: her charged attack spending three Scarlet Seals after her
// burst, as the calculator computes it (Charged4).
#include "core/characters/pyro/yanfei_tables.h"
#include "core/target_functions/characters/pyro_hydro_objective.h"

namespace zelo {

namespace {

struct Options {
  OptionValues skill;
};

double yanfei_default(const Options& o, SimpleGraph& g, const TargetFunctionContext& ctx) {
  return objective::entry(CharacterName::Yanfei, yanfei::Id::Charged4, o.skill, g, ctx).normal.expectation;
}

const bool registered = register_target_function(
    TargetFunctionName::YanfeiDefault,
    {[](const OptionValues&, const CharacterCommon&, const WeaponCommon&) -> std::unique_ptr<TargetFunction> {
      return objective::make(Options{objective::options({{"after_q", 1}})}, yanfei_default,
                             [] { return objective::sets_with({{ArtifactSetName::CrimsonWitchOfFlames, "level", 1}}); });
    }});

}  // namespace

}  // namespace zelo
