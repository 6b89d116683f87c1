// Zibai's objective: her Lunar-Crystallize rotation in Lunar Phase Shift,
// `stride_count` second hits of Spirit Steed's Stride under Selenic Descent
// (at C1 the first of them with its 220%), at Ascendant Gleam
// `normal4_count` additional hits of the fourth attack (at C4 as many of
// them as there are Strides at 250%), `q_count` second hits of her burst and
// `reaction_count` of her own Lunar-Crystallize contributions. A rotation
// with no weight at all takes the client's default weights instead.
#include <algorithm>

#include "core/characters/anemo/objective_kit.h"
#include "core/damage/transformative.h"

namespace zelo {

namespace {

using namespace kit;

struct Options {
  int strides, normal4, bursts, reactions;
  int stride2, extra, burst2;
};

constexpr int kClientDefaults[4] = {3, 3, 1, 6};

double objective(const Options& o, SimpleGraph& g, const TargetFunctionContext& ctx) {
  const CharacterCommon& c = ctx.character;
  const auto hit = [&](int index, std::initializer_list<std::pair<const char*, double>> skill) {
    return entry_hit(g, ctx, index, skill_options(c, skill)).normal.expectation;
  };
  double v = 0;
  if (o.strides > 0) {
    const double stride = hit(o.stride2, {{"selenic_descent", 1}});
    v += o.strides * stride;
    if (c.constellation >= 1) v += hit(o.stride2, {{"selenic_descent", 1}, {"first_stride", 1}}) - stride;
  }
  if (o.normal4 > 0 && at_least(c.party.moonsign, Moonsign::AscendantGleam)) {
    const int boosted = c.constellation >= 4 ? std::min(o.normal4, o.strides) : 0;
    v += (o.normal4 - boosted) * hit(o.extra, {});
    if (boosted > 0) v += boosted * hit(o.extra, {{"scattermoon", 1}});
  }
  if (o.bursts > 0) v += o.bursts * hit(o.burst2, {});
  if (o.reactions > 0)
    v += o.reactions * lunar_reaction_damage(LunarReaction::LunarCrystallize, c.level, g, ctx.enemy, c.party).own.expectation;
  return v;
}

// Husk of Opulent Dreams at its four stacks: her DEF is every hit's scaling.
ArtifactEffectConfig sets() { return sets_with({{ArtifactSetName::HuskOfOpulentDreams, "level", {4.0}}}); }

const bool registered = register_target_function(
    TargetFunctionName::ZibaiDefault, {[](const OptionValues& o, const CharacterCommon& c, const WeaponCommon&) {
      int w[4] = {std::max(o.integer("stride_count"), 0), std::max(o.integer("normal4_count"), 0),
                  std::max(o.integer("q_count"), 0), std::max(o.integer("reaction_count"), 0)};
      if (w[0] + w[1] + w[2] + w[3] == 0) std::copy(std::begin(kClientDefaults), std::end(kClientDefaults), w);
      return make_objective(Options{w[0], w[1], w[2], w[3], entry_index(c, "E2"), entry_index(c, "ENormal4Extra"),
                                    entry_index(c, "Q2")},
                            objective, sets);
    }});

}  // namespace

}  // namespace zelo
