// Yae Miko's objective: fifteen strikes of level-3 Sesshou Sakura (level 4
// from constellation 2), her burst (counted as her recharge meets the
// requirement) and, in the on-field combo, two normal combos; Electro hits
// aggravate at `aggravate_rate`, and `hyperbloom_rate` hyperblooms are added
// per rotation.
#include "core/characters/electro/objective_kit.h"
#include "core/characters/electro/yae_miko_tables.h"
#include "core/damage/transformative.h"

namespace zelo {

namespace {

using namespace objective;

struct Options {
  double recharge, aggravate, hyperbloom;
  bool on_field;
};

double yae_default(const Options& o, SimpleGraph& g, const TargetFunctionContext& ctx) {
  using namespace yae_miko;
  const auto mix = [&](int index) { return aggravate_mix(entry(g, ctx, index), o.aggravate); };
  const double sakura = 15.0 * mix(ctx.character.constellation >= 2 ? E4 : E3);
  const double burst = (mix(Q1) + 3.0 * mix(Q2)) * recharge_share(g, o.recharge);
  const double combo = o.on_field ? 2.0 * (mix(Normal1) + mix(Normal2) + mix(Normal3)) : 0.0;
  const double blooms =
      o.hyperbloom > 0 ? o.hyperbloom * classic_reaction(ClassicReaction::Hyperbloom, ctx.character.level, g, ctx.enemy) : 0.0;
  return sakura + burst + combo + blooms;
}

const bool registered = register_target_function(
    TargetFunctionName::YaeMikoDefault, {[](const OptionValues& o, const CharacterCommon&, const WeaponCommon&) {
      const Options v{o.number("recharge_requirement"), o.number("aggravate_rate"), o.number("hyperbloom_rate"),
                      o.integer("combo") == 1};
      return make(v, yae_default, [] {
        return sets_with({{ArtifactSetName::GoldenTroupe, "rate", 1.0}, {ArtifactSetName::Thundersoother, "rate", 1.0}});
      });
    }});

}  // namespace

}  // namespace zelo
