// Kinich's objective: two Scalespiker Cannons with one stack of Hunter's
// Experience each, twelve Loop Shots, and his burst with four Dragon Breaths.
#include "core/characters/anemo/objective_kit.h"

namespace zelo {

namespace {

using namespace kit;

struct Options {
  int loop_shot, cannon, burst, breath;
  ConfigValue skill;
};

double objective(const Options& o, SimpleGraph& g, const TargetFunctionContext& ctx) {
  const auto e = [&](int index) { return entry_hit(g, ctx, index, o.skill).normal.expectation; };
  return 2.0 * e(o.cannon) + 12.0 * e(o.loop_shot) + e(o.burst) + 4.0 * e(o.breath);
}

// Obsidian Codex in Nightsoul's Blessing.
ArtifactEffectConfig sets() {
  return sets_with(
      {{ArtifactSetName::ObsidianCodex, "set2_rate", {1.0}}, {ArtifactSetName::ObsidianCodex, "set4_rate", {1.0}}});
}

const bool registered = register_target_function(
    TargetFunctionName::KinichDefault, {[](const OptionValues&, const CharacterCommon& c, const WeaponCommon&) {
      return make_objective(Options{entry_index(c, "E1"), entry_index(c, "E2"), entry_index(c, "Q1"),
                                    entry_index(c, "Q2"), skill_options(c, {{"hunters_exp", 1.0}})},
                            objective, sets);
    }});

}  // namespace

}  // namespace zelo
