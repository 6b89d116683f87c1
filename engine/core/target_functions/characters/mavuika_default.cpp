// Mavuika's objective: her Sunfell Slice and one Flamestrider normal-attack string
// in the Crucible, with the Fighting Spirit her own options give.
#include "core/characters/pyro/mavuika_tables.h"
#include "core/target_functions/characters/pyro_hydro_objective.h"

namespace zelo {

namespace {

using mavuika::Id;

struct Options {
  OptionValues skill;
};

double mavuika_default(const Options& o, SimpleGraph& g, const TargetFunctionContext& ctx) {
  double sum = 0;
  for (Id id : {Id::Q1, Id::ENormal1, Id::ENormal2, Id::ENormal3, Id::ENormal4, Id::ENormal5})
    sum += objective::entry(CharacterName::Mavuika, id, o.skill, g, ctx).normal.expectation;
  return sum;
}

const bool registered = register_target_function(
    TargetFunctionName::MavuikaDefault,
    {[](const OptionValues&, const CharacterCommon&, const WeaponCommon&) -> std::unique_ptr<TargetFunction> {
      return objective::make(Options{objective::options({{"after_q", 1}})}, mavuika_default, [] {
        return objective::sets_with(
            {{ArtifactSetName::ObsidianCodex, "set2_rate", 1}, {ArtifactSetName::ObsidianCodex, "set4_rate", 1}});
      });
    }});

}  // namespace

}  // namespace zelo
