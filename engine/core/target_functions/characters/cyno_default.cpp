// Cyno's objective: his Pactsworn Pathclearer normal combos (three, four when
// he stays until it expires; without the fifth hit in the cancelling combo),
// two Judication skills with three Duststalker Bolts each. Every hit
// aggravates at `aggravate_rate` and triggers Electro-Charged, Overloaded
// and Hyperbloom at their rates; the whole counts as his recharge meets the
// requirement.
#include "core/characters/electro/cyno_tables.h"
#include "core/characters/electro/objective_kit.h"
#include "core/damage/transformative.h"

namespace zelo {

namespace {

using namespace objective;

struct Options {
  double recharge, aggravate, electro_charged, overload, hyperbloom;
  bool cancel_fifth, until_expire;
  ConfigValue judication;
};

Options cyno_options(const OptionValues& o) {
  Options v{o.number("recharge_requirement"), o.number("aggravate_rate"), o.number("elecharged_rate"),
            o.number("overload_rate"), o.number("hyperbloom_rate"), o.integer("combo") == 1,
            o.flag("until_expire"), {}};
  v.judication.variant = "Cyno";
  v.judication.values.set("under_judication", {1.0});
  return v;
}

double cyno_default(const Options& o, SimpleGraph& g, const TargetFunctionContext& ctx) {
  using namespace cyno;
  double reactions = 0;
  if (o.electro_charged > 0 || o.overload > 0 || o.hyperbloom > 0) {
    const auto r = [&](ClassicReaction which) { return classic_reaction(which, ctx.character.level, g, ctx.enemy); };
    reactions = o.electro_charged * r(ClassicReaction::ElectroCharged) + o.overload * r(ClassicReaction::Overload) +
                o.hyperbloom * r(ClassicReaction::Hyperbloom);
  }
  const auto hit = [&](int index) {
    return aggravate_mix(entry(g, ctx, index, o.judication), o.aggravate) + reactions;
  };
  double combo = 0;
  for (int i = QNormal1; i <= (o.cancel_fifth ? QNormal4 : QNormal5); ++i) combo += hit(i);
  const double combos = o.until_expire ? 4.0 : 3.0;
  const double skills = 2.0 * (hit(E2) + 3.0 * hit(E3));
  return (combos * combo + skills) * recharge_share(g, o.recharge);
}

const bool registered = register_target_function(
    TargetFunctionName::CynoDefault, {[](const OptionValues& o, const CharacterCommon&, const WeaponCommon&) {
      return make(cyno_options(o), cyno_default,
                  [] { return sets_with({{ArtifactSetName::Thundersoother, "rate", 1.0}}); });
    }});

}  // namespace

}  // namespace zelo
