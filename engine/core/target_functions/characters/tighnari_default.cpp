// Tighnari's objective: a Wreath Arrow with its four Clusterbloom Arrows, and
// the extra Clusterbloom Arrow at C6.
#include "core/characters/anemo/objective_kit.h"

namespace zelo {

namespace {

using namespace kit;

struct Options {
  int wreath, clusterbloom, c6_arrow;
};

double objective(const Options& o, SimpleGraph& g, const TargetFunctionContext& ctx) {
  const auto e = [&](int index) { return entry_hit(g, ctx, index).normal.expectation; };
  double d = e(o.wreath) + 4.0 * e(o.clusterbloom);
  if (ctx.character.constellation >= 6) d += e(o.c6_arrow);
  return d;
}

// Wanderer's Troupe needs nothing; Deepwood Memories from his own Dendro hits.
ArtifactEffectConfig sets() { return sets_with({{ArtifactSetName::DeepwoodMemories, "rate", {1.0}}}); }

const bool registered = register_target_function(
    TargetFunctionName::TighnariDefault, {[](const OptionValues&, const CharacterCommon& c, const WeaponCommon&) {
      return make_objective(
          Options{entry_index(c, "Charged3"), entry_index(c, "Charged4"), entry_index(c, "ChargedC6")}, objective,
          sets);
    }});

}  // namespace

}  // namespace zelo
