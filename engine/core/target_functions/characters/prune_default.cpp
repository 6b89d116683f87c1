// Prune's objective: her burst with eight Witchlure Bell attacks, a Pyro Swirl
// turning her skill into Clang Clang! and three Banehunter Oathhammers, raised
// by the Tolling Rally her ATK gives the party, while recharge counts up to the
// demand.
#include "core/characters/anemo/objective_kit.h"
#include "core/characters/anemo/prune.h"

namespace zelo {

namespace {

using namespace kit;

struct Options {
  double recharge_demand;
  int skill, clang, burst, bell, hammer;
};

double objective(const Options& o, SimpleGraph& g, const TargetFunctionContext& ctx) {
  const auto e = [&](int index) { return entry_hit(g, ctx, index).normal.expectation; };
  const double own = e(o.skill) + e(o.clang) + e(o.burst) + 8.0 * e(o.bell) + 3.0 * e(o.hammer);
  return recharge_share(g, o.recharge_demand) * own * (1.0 + prune::tolling_rally(g.get_value(AttributeName::ATK)));
}

const bool registered = register_target_function(
    TargetFunctionName::PruneDefault, {[](const OptionValues& o, const CharacterCommon& c, const WeaponCommon&) {
      return make_objective(Options{o.number("recharge_demand", 1.0), entry_index(c, "E1"), entry_index(c, "E2Pyro"),
                                    entry_index(c, "Q1"), entry_index(c, "Q2"), entry_index(c, "Talent1Pyro")},
                            objective);
    }});

}  // namespace

}  // namespace zelo
