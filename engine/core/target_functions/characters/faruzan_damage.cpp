// Faruzan's damage objective: her burst and two Pressurized Collapse vortices
// while recharge counts up to the demand.
#include "core/characters/anemo/objective_kit.h"

namespace zelo {

namespace {

using namespace kit;

struct Options {
  double recharge_demand;
  int vortex, burst;
};

double objective(const Options& o, SimpleGraph& g, const TargetFunctionContext& ctx) {
  const auto e = [&](int index) { return entry_hit(g, ctx, index).normal.expectation; };
  return (e(o.burst) + 2.0 * e(o.vortex)) * recharge_up_to(g, o.recharge_demand);
}

const bool registered = register_target_function(
    TargetFunctionName::FaruzanDamage, {[](const OptionValues& o, const CharacterCommon& c, const WeaponCommon&) {
      return make_objective(Options{o.number("recharge_demand", 1.0), entry_index(c, "E2"), entry_index(c, "Q1")},
                            objective);
    }});

}  // namespace

}  // namespace zelo
