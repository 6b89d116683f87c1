// Ningguang's objective: four charged attacks, each with three Star Jades,
// and the six gems of Starshatter.
#include "core/characters/anemo/objective_kit.h"

namespace zelo {

namespace {

using namespace kit;

struct Options {
  int charged, jade, gem;
};

double objective(const Options& o, SimpleGraph& g, const TargetFunctionContext& ctx) {
  const auto e = [&](int index) { return entry_hit(g, ctx, index).normal.expectation; };
  return 4.0 * (e(o.charged) + 3.0 * e(o.jade)) + 6.0 * e(o.gem);
}

// Noblesse Oblige after her own burst.
ArtifactEffectConfig sets() { return sets_with({{ArtifactSetName::NoblesseOblige, "rate", {1.0}}}); }

const bool registered = register_target_function(
    TargetFunctionName::NingguangDefault, {[](const OptionValues&, const CharacterCommon& c, const WeaponCommon&) {
      return make_objective(Options{entry_index(c, "Charged1"), entry_index(c, "Charged2"), entry_index(c, "Q1")},
                            objective, sets);
    }});

}  // namespace

}  // namespace zelo
