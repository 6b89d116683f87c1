// The Geo Traveler's objective: Starfell Sword (twice from the second
// constellation, whose meteorite explodes again for the same damage) and
// q_count shockwaves of Wake of Earth, under Noblesse Oblige.
#include <algorithm>

#include "core/characters/anemo/objective_kit.h"

namespace zelo {

namespace {

using namespace kit;

struct Options {
  int q_count, skill, burst;
};

double objective(const Options& o, SimpleGraph& g, const TargetFunctionContext& ctx) {
  const double skill = entry_hit(g, ctx, o.skill).normal.expectation;
  const double burst = entry_hit(g, ctx, o.burst).normal.expectation;
  return (ctx.character.constellation >= 2 ? 2.0 : 1.0) * skill + o.q_count * burst;
}

ArtifactEffectConfig sets() { return sets_with({{ArtifactSetName::NoblesseOblige, "rate", {1.0}}}); }

std::unique_ptr<TargetFunction> create(const OptionValues& o, const CharacterCommon& c, const WeaponCommon&) {
  return make_objective(Options{std::max(o.integer("q_count", 1), 1), entry_index(c, "E1"), entry_index(c, "Q1")},
                        objective, sets);
}

const bool registered = register_target_function(TargetFunctionName::AetherGeoDefault, {create});

}  // namespace

}  // namespace zelo
