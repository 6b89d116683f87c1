// Ifa's objective: one Compound Sedation Field with its Sedation Mark, eight
// Tonicshots and six Swirls (their mean over the four elements), while
// recharge counts up to the demand.
#include "core/characters/anemo/objective_kit.h"
#include "core/damage/transformative.h"

namespace zelo {

namespace {

using namespace kit;

struct Options {
  double recharge_demand;
  int tonicshot, burst, mark;
};

double objective(const Options& o, SimpleGraph& g, const TargetFunctionContext& ctx) {
  const double swirl = mean_swirl(ctx.character.level, g, ctx.enemy);
  const auto e = [&](int index) { return entry_hit(g, ctx, index).normal.expectation; };
  return recharge_up_to(g, o.recharge_demand) * (6.0 * swirl + 8.0 * e(o.tonicshot) + e(o.burst) + e(o.mark));
}

const bool registered = register_target_function(
    TargetFunctionName::IfaDefault, {[](const OptionValues& o, const CharacterCommon& c, const WeaponCommon&) {
      return make_objective(Options{o.number("recharge_demand", 1.0), entry_index(c, "E1"), entry_index(c, "Q1"),
                                    entry_index(c, "Q2")},
                            objective);
    }});

}  // namespace

}  // namespace zelo
