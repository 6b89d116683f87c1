// Chasca's objective: one Multitarget Fire of six shells, four Shadowhunt
// Shells and two Shining Shells of a Pyro party member.
#include "core/characters/anemo/objective_kit.h"

namespace zelo {

namespace {

using namespace kit;

struct Options {
  int shell, shining;
  ConfigValue skill;
};

double objective(const Options& o, SimpleGraph& g, const TargetFunctionContext& ctx) {
  const auto e = [&](int index) { return entry_hit(g, ctx, index, o.skill).normal.expectation; };
  return 4.0 * e(o.shell) + 2.0 * e(o.shining);
}

// Obsidian Codex in Nightsoul's Blessing.
ArtifactEffectConfig sets() {
  return sets_with(
      {{ArtifactSetName::ObsidianCodex, "set2_rate", {1.0}}, {ArtifactSetName::ObsidianCodex, "set4_rate", {1.0}}});
}

const bool registered = register_target_function(
    TargetFunctionName::ChascaDefault, {[](const OptionValues&, const CharacterCommon& c, const WeaponCommon&) {
      return make_objective(Options{entry_index(c, "E3"), entry_index(c, "E4Pyro"),
                                    skill_options(c, {{"element_count", 1.0}, {"c6_rate", 1.0}})},
                            objective, sets);
    }});

}  // namespace

}  // namespace zelo
