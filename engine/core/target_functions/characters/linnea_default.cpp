// Linnea's objective: Lumi's Lunar-Crystallize hits, `hammer_count` Heavy
// Overdrive Hammers (struck only with Moondrifts nearby: option moondrifts)
// and `crush_count` Million Ton Crushes (spending five Field Catalog stacks),
// and `reaction_count` of her own Lunar-Crystallize contributions. A rotation
// with no weight at all takes the client's default weights instead.
#include <algorithm>

#include "core/characters/anemo/objective_kit.h"
#include "core/damage/transformative.h"

namespace zelo {

namespace {

using namespace kit;

struct Options {
  int hammers, crushes, reactions;
  int hammer, crush;
};

constexpr int kClientDefaults[3] = {4, 1, 6};

double objective(const Options& o, SimpleGraph& g, const TargetFunctionContext& ctx) {
  const CharacterCommon& c = ctx.character;
  double v = 0;
  if (o.hammers > 0) v += o.hammers * entry_hit(g, ctx, o.hammer).normal.expectation;
  if (o.crushes > 0)
    v += o.crushes * entry_hit(g, ctx, o.crush, skill_options(c, {{"crush_stacks", 5}})).normal.expectation;
  if (o.reactions > 0)
    v += o.reactions * lunar_reaction_damage(LunarReaction::LunarCrystallize, c.level, g, ctx.enemy, c.party).own.expectation;
  return v;
}

// Husk of Opulent Dreams at its four stacks: her DEF is every hit's scaling.
ArtifactEffectConfig sets() { return sets_with({{ArtifactSetName::HuskOfOpulentDreams, "level", {4.0}}}); }

const bool registered = register_target_function(
    TargetFunctionName::LinneaDefault, {[](const OptionValues& o, const CharacterCommon& c, const WeaponCommon&) {
      // Without options Moondrifts count as nearby.
      const bool moondrifts = !o.has("moondrifts") || o.flag("moondrifts");
      int w[3] = {std::max(o.integer("hammer_count"), 0), std::max(o.integer("crush_count"), 0),
                  std::max(o.integer("reaction_count"), 0)};
      if (w[0] + w[1] + w[2] == 0) std::copy(std::begin(kClientDefaults), std::end(kClientDefaults), w);
      if (!moondrifts) w[0] = 0;
      return make_objective(Options{w[0], w[1], w[2], entry_index(c, "E2"), entry_index(c, "E3")}, objective, sets);
    }});

}  // namespace

}  // namespace zelo
