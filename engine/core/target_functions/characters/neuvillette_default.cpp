// Neuvillette's objective: Charged Attack: Equitable Judgment with three Past
// Draconic Glories.
#include "core/characters/hydro/neuvillette_tables.h"
#include "core/target_functions/characters/pyro_hydro_objective.h"

namespace zelo {

namespace {

struct Options {
  // Filled when the objective is created and only read afterwards, so each build is scored under
  // the same skill assumptions.
  OptionValues skill;
};

double neuvillette_default(const Options& o, SimpleGraph& g, const TargetFunctionContext& ctx) {
  // Only the normal expectation is returned, so a build gains nothing here from an amplifying
  // reaction on the hit.
  return objective::entry(CharacterName::Neuvillette, neuvillette::Id::Charged2, o.skill, g, ctx).normal.expectation;
}

const bool registered = register_target_function(
    TargetFunctionName::NeuvilletteDefault,
    {[](const OptionValues&, const CharacterCommon&, const WeaponCommon&) -> std::unique_ptr<TargetFunction> {
      // The stack count is fixed at 3 in code and the caller's options are ignored, so changing
      // the assumed stacks means editing this line.
      return objective::make(Options{objective::options({{"talent1_stack", 3}})}, neuvillette_default,
                             [] { return objective::sets_with({{ArtifactSetName::MarechausseeHunter, "stack", 3}}); });
    }});

}  // namespace

}  // namespace zelo
