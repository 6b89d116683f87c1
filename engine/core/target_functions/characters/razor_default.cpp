// Razor's objective: a Physical normal combo, the same combo in his burst
// with the Soul Companion's Electro echoes, his burst and pressed skill.
#include "core/characters/electro/objective_kit.h"
#include "core/characters/electro/razor_tables.h"

namespace zelo {

namespace {

using namespace objective;

double razor_default(const NoOptions&, SimpleGraph& g, const TargetFunctionContext& ctx) {
  using namespace razor;
  const auto e = [&](int index) { return entry(g, ctx, index).normal.expectation; };
  double combo = 0;
  for (int i : {Normal1, Normal2, Normal3, Normal4}) combo += e(i);
  double echoes = 0;
  for (int i : {QNormal1, QNormal2, QNormal3, QNormal4}) echoes += e(i);
  return 2.0 * combo + echoes + e(Q1) + e(E1);
}

const bool registered = register_target_function(
    TargetFunctionName::RazorDefault, {[](const OptionValues&, const CharacterCommon&, const WeaponCommon&) {
      return make(NoOptions{}, razor_default, [] {
        return sets_with({{ArtifactSetName::PaleFlame, "avg_level", 2.0}, {ArtifactSetName::PaleFlame, "full_rate", 1.0}});
      });
    }});

}  // namespace

}  // namespace zelo
