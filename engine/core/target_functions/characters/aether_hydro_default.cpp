// The Hydro Traveler's objective: a held Aquacrest Saber, e_count Dewdrops
// with Suffusion and the closing Torrent Surge with the second passive's bonus
// for a quarter of max HP drained, plus a hit of Rising Waters, under Heart
// of Depth.
#include "core/characters/hydro/aether_hydro_tables.h"
#include "core/target_functions/characters/pyro_hydro_objective.h"

namespace zelo {

namespace {

using aether_hydro::Id;

struct Options {
  double e_count;
  OptionValues skill;
};

double aether_hydro_default(const Options& o, SimpleGraph& g, const TargetFunctionContext& ctx) {
  const auto hit = [&](Id id) { return objective::entry(CharacterName::AetherHydro, id, o.skill, g, ctx).normal.expectation; };
  return hit(Id::E1) + o.e_count * hit(Id::E2) + hit(Id::Q1);
}

const bool registered = register_target_function(
    TargetFunctionName::AetherHydroDefault,
    {[](const OptionValues& o, const CharacterCommon&, const WeaponCommon&) -> std::unique_ptr<TargetFunction> {
      return objective::make(Options{std::max(o.number("e_count"), 0.0), objective::options({{"suffusion", 1}, {"hp_spent", 0.24}})},
                             aether_hydro_default,
                             [] { return objective::sets_with({{ArtifactSetName::HeartOfDepth, "rate", 1}}); });
    }});

}  // namespace

}  // namespace zelo
