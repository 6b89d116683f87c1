// The Pyro Traveler's objective: a held Flowfire Blade and the Scorching
// Threshold's four coordinated attacks (one every 3 s in the at most 12 s of
// Nightsoul's Blessing), plus Plains Scorcher, under Noblesse Oblige.
#include "core/characters/pyro/aether_pyro_tables.h"
#include "core/target_functions/characters/pyro_hydro_objective.h"

namespace zelo {

namespace {

using aether_pyro::Id;

constexpr double kCoordinatedAttacks = 4;

struct Options {
  OptionValues skill;
};

double aether_pyro_default(const Options& o, SimpleGraph& g, const TargetFunctionContext& ctx) {
  const auto hit = [&](Id id) { return objective::entry(CharacterName::AetherPyro, id, o.skill, g, ctx).normal.expectation; };
  return hit(Id::E2) + kCoordinatedAttacks * hit(Id::E3) + hit(Id::Q1);
}

const bool registered = register_target_function(
    TargetFunctionName::AetherPyroDefault,
    {[](const OptionValues&, const CharacterCommon&, const WeaponCommon&) -> std::unique_ptr<TargetFunction> {
      return objective::make(Options{objective::options({{"nightsoul", 1}})}, aether_pyro_default,
                             [] { return objective::sets_with({{ArtifactSetName::NoblesseOblige, "rate", 1}}); });
    }});

}  // namespace

}  // namespace zelo
