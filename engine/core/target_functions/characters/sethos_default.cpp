// Sethos's objective: three Shadowpiercing Shots, his skill and two Dusk Bolt
// combos of his burst.
#include "core/characters/electro/objective_kit.h"
#include "core/characters/electro/sethos_tables.h"

namespace zelo {

namespace {

using namespace objective;

double sethos_default(const NoOptions&, SimpleGraph& g, const TargetFunctionContext& ctx) {
  using namespace sethos;
  const auto e = [&](int index) { return entry(g, ctx, index).normal.expectation; };
  return 3.0 * e(Charged3) + e(E1) + 2.0 * (e(Normal1Q) + e(Normal2Q) + e(Normal3Q));
}

const bool registered = register_target_function(
    TargetFunctionName::SethosDefault, {[](const OptionValues&, const CharacterCommon&, const WeaponCommon&) {
      return make(NoOptions{}, sethos_default,
                  [] { return sets_with({{ArtifactSetName::Thundersoother, "rate", 1.0}}); });
    }});

}  // namespace

}  // namespace zelo
