// The Dendro Traveler's objective: a Lea Lotus Lamp attack and Razorgrass
// Blade, each spread at spread_rate, with the second passive's mastery bonus
// and the Lamp's Lotuslight its own options give, counted by energy recharge
// up to the demand, under Deepwood Memories.
#include "core/characters/anemo/objective_kit.h"

namespace zelo {

namespace {

using namespace kit;

struct Options {
  double recharge_demand, spread_rate;
  int skill, lamp;
};

double objective(const Options& o, SimpleGraph& g, const TargetFunctionContext& ctx) {
  const double d = spread_mix(entry_hit(g, ctx, o.lamp), o.spread_rate) +
                   spread_mix(entry_hit(g, ctx, o.skill), o.spread_rate);
  return d * recharge_up_to(g, o.recharge_demand);
}

ArtifactEffectConfig sets() { return sets_with({{ArtifactSetName::DeepwoodMemories, "rate", {1.0}}}); }

std::unique_ptr<TargetFunction> create(const OptionValues& o, const CharacterCommon& c, const WeaponCommon&) {
  return make_objective(Options{o.number("recharge_demand", 1.0), std::clamp(o.number("spread_rate"), 0.0, 1.0),
                                entry_index(c, "E1"), entry_index(c, "Q1")},
                        objective, sets);
}

const bool registered = register_target_function(TargetFunctionName::AetherDendroDefault, {create});

}  // namespace

}  // namespace zelo
