// Chiori's objective: her upward sweep, five Tamoto attacks and her burst.
#include "core/characters/anemo/objective_kit.h"

namespace zelo {

namespace {

using namespace kit;

struct Options {
  int tamoto, sweep, burst;
};

double objective(const Options& o, SimpleGraph& g, const TargetFunctionContext& ctx) {
  const auto e = [&](int index) { return entry_hit(g, ctx, index).normal.expectation; };
  return e(o.sweep) + 5.0 * e(o.tamoto) + e(o.burst);
}

// Golden Troupe while she is off the field.
ArtifactEffectConfig sets() { return sets_with({{ArtifactSetName::GoldenTroupe, "rate", {1.0}}}); }

const bool registered = register_target_function(
    TargetFunctionName::ChioriDefault, {[](const OptionValues&, const CharacterCommon& c, const WeaponCommon&) {
      return make_objective(Options{entry_index(c, "E1"), entry_index(c, "E2"), entry_index(c, "Q1")}, objective, sets);
    }});

}  // namespace

}  // namespace zelo
