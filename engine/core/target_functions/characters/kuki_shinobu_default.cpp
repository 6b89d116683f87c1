// Kuki Shinobu's objective: twelve ticks of her Grass Ring, weighing its
// damage by `e_ratio` and its healing by the rest.
#include "core/characters/electro/kuki_shinobu_tables.h"
#include "core/characters/electro/objective_kit.h"

namespace zelo {

namespace {

using namespace objective;

struct Options {
  double e_ratio;
};

double kuki_default(const Options& o, SimpleGraph& g, const TargetFunctionContext& ctx) {
  const double damage = entry(g, ctx, kuki_shinobu::E2).normal.expectation;
  const double heal = entry(g, ctx, kuki_shinobu::EHeal1).normal.expectation;
  return 12.0 * (o.e_ratio * damage + (1.0 - o.e_ratio) * heal);
}

const bool registered = register_target_function(
    TargetFunctionName::KukiShinobuDefault, {[](const OptionValues& o, const CharacterCommon&, const WeaponCommon&) {
      return make(Options{o.number("e_ratio")}, kuki_default);
    }});

}  // namespace

}  // namespace zelo
