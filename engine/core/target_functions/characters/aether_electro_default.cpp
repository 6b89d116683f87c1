// The Electro Traveler's objective: Falling Thunder, the burst's hit on every
// attack (from the sixth constellation one in three at 200%), counted by
// energy recharge up to the demand, under Noblesse Oblige.
#include <algorithm>

#include "core/characters/electro/aether_electro_tables.h"
#include "core/characters/electro/objective_kit.h"

namespace zelo {

namespace {

using namespace objective;

struct Options {
  double recharge_demand;
};

double aether_electro_default(const Options& o, SimpleGraph& g, const TargetFunctionContext& ctx) {
  const double thunder = entry(g, ctx, aether_electro::Q2).normal.expectation;
  const double strong = entry(g, ctx, aether_electro::Q2C6).normal.expectation;
  const double average = ctx.character.constellation >= 6 ? (2.0 * thunder + strong) / 3.0 : thunder;
  return average * std::min(g.get_value(AttributeName::Recharge), o.recharge_demand);
}

const bool registered = register_target_function(
    TargetFunctionName::AetherElectroDefault, {[](const OptionValues& o, const CharacterCommon&, const WeaponCommon&) {
      return make(Options{o.number("recharge_demand", 1.0)}, aether_electro_default,
                  [] { return sets_with({{ArtifactSetName::NoblesseOblige, "rate", 1.0}}); });
    }});

}  // namespace

}  // namespace zelo
