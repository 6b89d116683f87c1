// Tartaglia's objective: one melee-stance rotation: the full normal-attack
// string, a Riptide Slash and his melee burst.
#include "core/characters/hydro/tartaglia_tables.h"
#include "core/target_functions/characters/pyro_hydro_objective.h"

namespace zelo {

namespace {

using tartaglia::Id;

// Empty because the rotation is fixed, yet still needed as the type that the objective template is
// built on.
struct Options {};

double tartaglia_default(const Options&, SimpleGraph& g, const TargetFunctionContext& ctx) {
  static const OptionValues none;
  double sum = 0;
  // Each entry counts once with equal weight. ENormal61 and ENormal62 are separate entries, so
  // both must be listed for the string to be complete. Every call fills a fresh builder, so
  // nothing carries over from one hit to the next.
  for (Id id : {Id::ENormal1, Id::ENormal2, Id::ENormal3, Id::ENormal4, Id::ENormal5, Id::ENormal61, Id::ENormal62,
                Id::ERiptideSlash, Id::Q1})
    sum += objective::entry(CharacterName::Tartaglia, id, none, g, ctx).normal.expectation;
  return sum;
}

const bool registered = register_target_function(
    TargetFunctionName::TartagliaDefault,
    {[](const OptionValues&, const CharacterCommon&, const WeaponCommon&) -> std::unique_ptr<TargetFunction> {
      return objective::make(Options{}, tartaglia_default,
                             [] { return objective::sets_with({{ArtifactSetName::HeartOfDepth, "rate", 1}}); });
    }});

}  // namespace

}  // namespace zelo
