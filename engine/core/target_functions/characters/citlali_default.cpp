// Citlali's objective: her burst's Ice Storm, eight Frostfall Storm hits of
// Itzpapa and her Opal Shield's absorption.
#include "core/characters/cryo/citlali_tables.h"
#include "core/characters/electro/objective_kit.h"

namespace zelo {

namespace {

using namespace objective;

double citlali_default(const NoOptions&, SimpleGraph& g, const TargetFunctionContext& ctx) {
  using namespace citlali;
  const auto e = [&](int index) { return entry(g, ctx, index).normal.expectation; };
  return e(Q1) + 8.0 * e(E2) + e(EShield);
}

const bool registered = register_target_function(
    TargetFunctionName::CitlaliDefault, {[](const OptionValues&, const CharacterCommon&, const WeaponCommon&) {
      return make(NoOptions{}, citlali_default);
    }});

}  // namespace

}  // namespace zelo
