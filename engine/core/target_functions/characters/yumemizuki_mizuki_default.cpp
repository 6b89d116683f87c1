// Yumemizuki Mizuki's objective: one Dreamdrifter state, ten Swirls (their
// mean over the four elements, raised by her state) and six continuous attacks.
#include "core/characters/anemo/objective_kit.h"
#include "core/damage/transformative.h"

namespace zelo {

namespace {

using namespace kit;

double objective(const int& continuous, SimpleGraph& g, const TargetFunctionContext& ctx) {
  const double swirl = mean_swirl(ctx.character.level, g, ctx.enemy);
  return 10.0 * swirl + 6.0 * entry_hit(g, ctx, continuous).normal.expectation;
}

const bool registered =
    register_target_function(TargetFunctionName::YumemizukiMizukiDefault,
                             {[](const OptionValues&, const CharacterCommon& c, const WeaponCommon&) {
                               return make_objective(entry_index(c, "E2"), objective);
                             }});

}  // namespace

}  // namespace zelo
