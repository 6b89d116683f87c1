// Nahida's objective: Tri-Karma Purification (with the Shrine of Maya's Pyro
// bonus for pryo_teammate_count Pyro members; spread at spread_rate), plus
// bloom_count Blooms and burn_duration seconds of Burning (four ticks a
// second) she triggers. Below em_requirement the whole counts in proportion
// to her mastery.
#include "core/characters/anemo/objective_kit.h"
#include "core/damage/transformative.h"

namespace zelo {

namespace {

using namespace kit;

struct Options {
  double em_requirement, spread_rate, bloom_count, burn_duration;
  int tri_karma;
  ConfigValue skill;
};

double objective(const Options& o, SimpleGraph& g, const TargetFunctionContext& ctx) {
  const double tri_karma = spread_mix(entry_hit(g, ctx, o.tri_karma, o.skill), o.spread_rate);
  double d = tri_karma;
  // The reactions are computed only when counted: most set-ups count none.
  if (o.bloom_count != 0.0 || o.burn_duration != 0.0) {
    const auto r = [&](ClassicReaction which) { return classic_reaction(which, ctx.character.level, g, ctx.enemy); };
    d = d + o.bloom_count * r(ClassicReaction::Bloom) + o.burn_duration * 4.0 * r(ClassicReaction::Burning);
  }
  if (o.em_requirement <= 0.0) return d;
  return d * std::min(total_mastery(g) / o.em_requirement, 1.0);
}

ArtifactEffectConfig sets() { return sets_with({{ArtifactSetName::DeepwoodMemories, "rate", {1.0}}}); }

std::unique_ptr<TargetFunction> create(const OptionValues& o, const CharacterCommon& c, const WeaponCommon&) {
  const int pyro = std::clamp(o.integer("pryo_teammate_count"), 0, 2);
  return make_objective(Options{o.number("em_requirement"), std::clamp(o.number("spread_rate"), 0.0, 1.0),
                                o.number("bloom_count"), o.number("burn_duration"), entry_index(c, "E3"),
                                skill_options(c, {{"q_bonus", pyro > 0 ? 1.0 : 0.0}, {"q_bonus_count", double(pyro)}})},
                        objective, sets);
}

const bool registered = register_target_function(TargetFunctionName::NahidaDefault, {create});

}  // namespace

}  // namespace zelo
