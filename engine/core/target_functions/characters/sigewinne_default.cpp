// Sigewinne's objective: her burst's Hydro hit on Max HP. No conditional set
// serves it, so she keeps the default configuration.
#include "core/characters/hydro/sigewinne_tables.h"
#include "core/target_functions/characters/pyro_hydro_objective.h"

namespace zelo {

namespace {

struct Options {};

double sigewinne_default(const Options&, SimpleGraph& g, const TargetFunctionContext& ctx) {
  static const OptionValues none;
  return objective::entry(CharacterName::Sigewinne, sigewinne::Id::Q1, none, g, ctx).normal.expectation;
}

const bool registered = register_target_function(
    TargetFunctionName::SigewinneDefault,
    {[](const OptionValues&, const CharacterCommon&, const WeaponCommon&) -> std::unique_ptr<TargetFunction> {
      return objective::make(Options{}, sigewinne_default);
    }});

}  // namespace

}  // namespace zelo
