// Lanyan's objective: the absorption of her Swallow-Wisp Shield.
#include "core/characters/anemo/objective_kit.h"

namespace zelo {

namespace {

using namespace kit;

double objective(const int& shield, SimpleGraph& g, const TargetFunctionContext& ctx) {
  return entry_hit(g, ctx, shield).normal.expectation;
}

const bool registered = register_target_function(
    TargetFunctionName::LanyanDefault, {[](const OptionValues&, const CharacterCommon& c, const WeaponCommon&) {
      return make_objective(entry_index(c, "EShield"), objective);
    }});

}  // namespace

}  // namespace zelo
