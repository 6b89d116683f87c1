// Kamisato Ayato's objective: one string of Shunsuiken slashes with four Namisen
// stacks inside his burst's field, as the calculator computes them.
#include "core/characters/hydro/kamisato_ayato_tables.h"
#include "core/target_functions/characters/pyro_hydro_objective.h"

namespace zelo {

namespace {

using kamisato_ayato::Id;

struct Options {
  OptionValues skill;
};

double ayato_default(const Options& o, SimpleGraph& g, const TargetFunctionContext& ctx) {
  double sum = 0;
  for (Id id : {Id::ENormal1, Id::ENormal2, Id::ENormal3})
    sum += objective::entry(CharacterName::KamisatoAyato, id, o.skill, g, ctx).normal.expectation;
  return sum;
}

const bool registered = register_target_function(
    TargetFunctionName::KamisatoAyatoDefault,
    {[](const OptionValues&, const CharacterCommon&, const WeaponCommon&) -> std::unique_ptr<TargetFunction> {
      return objective::make(Options{objective::options({{"e_stack", 4}, {"in_q", 1}})}, ayato_default,
                             [] { return objective::sets_with({{ArtifactSetName::HeartOfDepth, "rate", 1}}); });
    }});

}  // namespace

}  // namespace zelo
