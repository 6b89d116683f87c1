// Wanderer's objective: one Windfavored state. Kuugo: Fushoudan hits in a
// number set by the Kuugoryoku cap (120 after a Hydro absorption) and his
// attack speed (spd_extra, spd_comp), with the extra hits of his sixth
// constellation; dash_count Descents of four arrows; q_count hits of his
// burst; swirl_count Swirls (their mean over the four elements). The Pyro and
// Cryo absorptions act through his character options, which the graph
// already carries; e_pyro and e_cryo are accepted but not counted twice.
#include "core/characters/anemo/objective_kit.h"
#include "core/damage/transformative.h"

namespace zelo {

namespace {

using namespace kit;

struct Options {
  bool hydro;
  double spd_extra, spd_comp, dash_count, q_count, swirl_count;
  int normal[3], normal_c6[3], descent, burst;
  ConfigValue skill;
};

constexpr double kHitsPerState = 10.0;

double objective(const Options& o, SimpleGraph& g, const TargetFunctionContext& ctx) {
  const auto e = [&](int index) { return entry_hit(g, ctx, index, o.skill).normal.expectation; };
  double combo = 0.0;
  for (int i = 0; i < 3; ++i) {
    combo += e(o.normal[i]);
    if (ctx.character.constellation >= 6) combo += e(o.normal_c6[i]);
  }
  const double hits = kHitsPerState * (o.hydro ? 1.2 : 1.0) * (1.0 + o.spd_extra) * o.spd_comp;
  double value = hits * combo / 3.0 + o.dash_count * 4.0 * e(o.descent) + o.q_count * e(o.burst);
  // The reactions are computed only when counted.
  if (o.swirl_count != 0.0) {
    value += o.swirl_count * mean_swirl(ctx.character.level, g, ctx.enemy);
  }
  return value;
}

// Desert Pavilion Chronicle after his charged attacks.
ArtifactEffectConfig sets() { return sets_with({{ArtifactSetName::DesertPavilionChronicle, "rate", {1.0}}}); }

std::unique_ptr<TargetFunction> create(const OptionValues& o, const CharacterCommon& c, const WeaponCommon&) {
  const bool hydro = o.flag("e_hydro");
  return make_objective(
      Options{hydro,
              o.number("spd_extra"),
              o.number("spd_comp"),
              o.number("dash_count"),
              o.number("q_count"),
              o.number("swirl_count"),
              {entry_index(c, "Normal1"), entry_index(c, "Normal2"), entry_index(c, "Normal3")},
              {entry_index(c, "Normal1C6"), entry_index(c, "Normal2C6"), entry_index(c, "Normal3C6")},
              entry_index(c, "Dash1"),
              entry_index(c, "Q1"),
              skill_options(c, {{"e_enabled", 1.0}, {"e_hydro", hydro ? 1.0 : 0.0}, {"sdpoints", 0.0}})},
      objective, sets);
}

const bool registered = register_target_function(TargetFunctionName::WandererDefault, {create});

}  // namespace

}  // namespace zelo
