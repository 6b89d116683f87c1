// Emilie's objective against a Burning enemy: her skill, eight Level 2
// Lumidouce Case attacks, two Cleardew Colognes and her burst.
#include "core/characters/anemo/objective_kit.h"

namespace zelo {

namespace {

using namespace kit;

struct Options {
  int skill, case2, cologne, burst;
  ConfigValue config;
};

double objective(const Options& o, SimpleGraph& g, const TargetFunctionContext& ctx) {
  const auto e = [&](int index) { return entry_hit(g, ctx, index, o.config).normal.expectation; };
  return e(o.skill) + 8.0 * e(o.case2) + 2.0 * e(o.cologne) + e(o.burst);
}

// Unfinished Reverie against Burning enemies.
ArtifactEffectConfig sets() { return sets_with({{ArtifactSetName::UnfinishedReverie, "rate", {1.0}}}); }

const bool registered = register_target_function(
    TargetFunctionName::EmilieDefault, {[](const OptionValues&, const CharacterCommon& c, const WeaponCommon&) {
      return make_objective(Options{entry_index(c, "E1"), entry_index(c, "E3"), entry_index(c, "Talent1"),
                                    entry_index(c, "Q1"), skill_options(c, {{"enemy_burn", 1.0}})},
                            objective, sets);
    }});

}  // namespace

}  // namespace zelo
