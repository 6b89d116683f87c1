// Kaeya's objective: two casts of his skill and eight icicle hits of his burst.
#include "core/characters/cryo/kaeya_tables.h"
#include "core/characters/electro/objective_kit.h"

namespace zelo {

namespace {

using namespace objective;

double kaeya_default(const NoOptions&, SimpleGraph& g, const TargetFunctionContext& ctx) {
  return 2.0 * entry(g, ctx, kaeya::E1).normal.expectation + 8.0 * entry(g, ctx, kaeya::Q1).normal.expectation;
}

const bool registered = register_target_function(
    TargetFunctionName::KaeyaDefault, {[](const OptionValues&, const CharacterCommon&, const WeaponCommon&) {
      return make(NoOptions{}, kaeya_default,
                  [] { return sets_with({{ArtifactSetName::BlizzardStrayer, "critical_bonus", 0.2}}); });
    }});

}  // namespace

}  // namespace zelo
