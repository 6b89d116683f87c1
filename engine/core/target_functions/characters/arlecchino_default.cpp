// Arlecchino's objective: her first normal attack in the Masque of the Red Death.
// The Bond of Life is taken at 100% of Max HP: about the average over a normal-
// attack string that starts from the 145% her skill grants and spends 7.5% a hit.
#include "core/characters/pyro/arlecchino_tables.h"
#include "core/target_functions/characters/pyro_hydro_objective.h"

namespace zelo {

namespace {

struct Options {
  OptionValues skill;
};

double arlecchino_default(const Options& o, SimpleGraph& g, const TargetFunctionContext& ctx) {
  return objective::entry(CharacterName::Arlecchino, arlecchino::Id::Normal1, o.skill, g, ctx).normal.expectation;
}

const bool registered = register_target_function(
    TargetFunctionName::ArlecchinoDefault,
    {[](const OptionValues&, const CharacterCommon&, const WeaponCommon&) -> std::unique_ptr<TargetFunction> {
      return objective::make(Options{objective::options({{"bond_of_life", 1.0}})}, arlecchino_default, [] {
        return objective::sets_with({{ArtifactSetName::FragmentOfHarmonicWhimsy, "level", 3}});
      });
    }});

}  // namespace

}  // namespace zelo
