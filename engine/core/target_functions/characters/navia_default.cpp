// Navia's objective: two Rosula Shardshots with three Crystal Shrapnel and all
// eleven shards striking, her burst with five Cannon Fire Support shots, and
// four Geo normal attacks after her skill.
#include "core/characters/anemo/objective_kit.h"

namespace zelo {

namespace {

using namespace kit;

struct Options {
  int shardshot, normal, burst, cannon;
  ConfigValue skill;
};

double objective(const Options& o, SimpleGraph& g, const TargetFunctionContext& ctx) {
  const auto e = [&](int index) { return entry_hit(g, ctx, index, o.skill).normal.expectation; };
  return 2.0 * e(o.shardshot) + e(o.burst) + 5.0 * e(o.cannon) + 4.0 * e(o.normal);
}

// Nighttime Whispers in the Echoing Woods after her skill, under a Crystallize shield.
ArtifactEffectConfig sets() {
  return sets_with({{ArtifactSetName::NighttimeWhispersInTheEchoingWoods, "rate1", {1.0}},
                    {ArtifactSetName::NighttimeWhispersInTheEchoingWoods, "rate2", {1.0}}});
}

std::unique_ptr<TargetFunction> create(const OptionValues&, const CharacterCommon& c, const WeaponCommon&) {
  return make_objective(
      Options{entry_index(c, "E1Total"), entry_index(c, "Normal1"), entry_index(c, "Q1"), entry_index(c, "Q2"),
              skill_options(c, {{"shard_count", 3.0}, {"strike11", 1.0}, {"after_e", 1.0}})},
      objective, sets);
}

const bool registered = register_target_function(TargetFunctionName::NaviaDefault, {create});

}  // namespace

}  // namespace zelo
