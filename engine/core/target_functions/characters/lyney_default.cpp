// Lyney's objective: a Prop Arrow and the Grin-Malkin Hat's Pyrotechnic Strike it
// summons, against a Pyro-affected enemy with one other Pyro party member.
#include "core/characters/pyro/lyney_tables.h"
#include "core/target_functions/characters/pyro_hydro_objective.h"

namespace zelo {

namespace {

using lyney::Id;

struct Options {
  OptionValues skill;
};

double lyney_default(const Options& o, SimpleGraph& g, const TargetFunctionContext& ctx) {
  return objective::entry(CharacterName::Lyney, Id::Charged3, o.skill, g, ctx).normal.expectation +
         objective::entry(CharacterName::Lyney, Id::A1, o.skill, g, ctx).normal.expectation;
}

const bool registered = register_target_function(
    TargetFunctionName::LyneyDefault,
    {[](const OptionValues&, const CharacterCommon&, const WeaponCommon&) -> std::unique_ptr<TargetFunction> {
      return objective::make(Options{objective::options({{"under_pyro", 1}, {"pyro_count", 1}})}, lyney_default, [] {
        return objective::sets_with(
            {{ArtifactSetName::MarechausseeHunter, "stack", 3}, {ArtifactSetName::CrimsonWitchOfFlames, "level", 1}});
      });
    }});

}  // namespace

}  // namespace zelo
