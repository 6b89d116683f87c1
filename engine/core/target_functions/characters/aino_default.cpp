// Aino's objective: her burst, q_hits water balls (more at Ascendant Gleam,
// whose frequency the game's text leaves open) and, from her second
// constellation, c2_hits extra balls, plus one skill (both stages), counted
// by energy recharge up to recharge_demand.
#include "core/characters/anemo/objective_kit.h"

namespace zelo {

namespace {

using namespace kit;

struct Options {
  double q_hits, c2_hits, recharge_demand;
  int q1, q_c2, e1, e2;
};

double objective(const Options& o, SimpleGraph& g, const TargetFunctionContext& ctx) {
  auto hit = [&](int i) { return entry_hit(g, ctx, i).normal.expectation; };
  double d = o.q_hits * hit(o.q1) + hit(o.e1) + hit(o.e2);
  if (ctx.character.constellation >= 2) d += o.c2_hits * hit(o.q_c2);
  return d * recharge_share(g, o.recharge_demand);
}

std::unique_ptr<TargetFunction> create(const OptionValues& o, const CharacterCommon& c, const WeaponCommon&) {
  return make_objective(Options{std::max(0.0, o.number("q_hits")), std::max(0.0, o.number("c2_hits")),
                                o.number("recharge_demand", 1.0), entry_index(c, "Q1"), entry_index(c, "Q_C2"),
                                entry_index(c, "E1"), entry_index(c, "E2")},
                        objective);
}

const bool registered = register_target_function(TargetFunctionName::AinoDefault, {create});

}  // namespace

}  // namespace zelo
