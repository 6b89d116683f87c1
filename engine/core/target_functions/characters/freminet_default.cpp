// Freminet's objective: two skill cycles (thrust, Frost and a level-4
// Shattering Pressure) and his burst.
#include "core/characters/cryo/freminet_tables.h"
#include "core/characters/electro/objective_kit.h"

namespace zelo {

namespace {

using namespace objective;

double freminet_default(const NoOptions&, SimpleGraph& g, const TargetFunctionContext& ctx) {
  using namespace freminet;
  const auto e = [&](int index) { return entry(g, ctx, index).normal.expectation; };
  return 2.0 * (e(E1) + e(E2) + e(EShatter4)) + e(Q1);
}

const bool registered = register_target_function(
    TargetFunctionName::FreminetDefault, {[](const OptionValues&, const CharacterCommon&, const WeaponCommon&) {
      return make(NoOptions{}, freminet_default, [] {
        return sets_with({{ArtifactSetName::PaleFlame, "avg_level", 2.0}, {ArtifactSetName::PaleFlame, "full_rate", 1.0}});
      });
    }});

}  // namespace

}  // namespace zelo
