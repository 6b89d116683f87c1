// Sangonomiya Kokomi's objective: one normal-attack string in her Ceremonial
// Garment, where Max HP and healing bonus carry her damage.
#include "core/characters/hydro/sangonomiya_kokomi_tables.h"
#include "core/target_functions/characters/pyro_hydro_objective.h"

namespace zelo {

namespace {

using sangonomiya_kokomi::Id;

struct Options {
  OptionValues skill;
};

double kokomi_default(const Options& o, SimpleGraph& g, const TargetFunctionContext& ctx) {
  double sum = 0;
  for (Id id : {Id::Normal1, Id::Normal2, Id::Normal3})
    sum += objective::entry(CharacterName::SangonomiyaKokomi, id, o.skill, g, ctx).normal.expectation;
  return sum;
}

const bool registered = register_target_function(
    TargetFunctionName::SangonomiyaKokomiDefault,
    {[](const OptionValues&, const CharacterCommon&, const WeaponCommon&) -> std::unique_ptr<TargetFunction> {
      return objective::make(Options{objective::options({{"after_q", 1}})}, kokomi_default,
                             [] { return objective::sets_with({{ArtifactSetName::HeartOfDepth, "rate", 1}}); });
    }});

}  // namespace

}  // namespace zelo
