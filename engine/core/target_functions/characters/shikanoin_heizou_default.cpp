// Shikanoin Heizou's objective: Heartstopper Strike with Conviction (E4).
#include "core/characters/anemo/objective_kit.h"

namespace zelo {

namespace {

using namespace kit;

// The option is the damage entry's index itself, so no struct is needed around it.
double objective(const int& conviction, SimpleGraph& g, const TargetFunctionContext& ctx) {
  return entry_hit(g, ctx, conviction).normal.expectation;
}

const bool registered =
    register_target_function(TargetFunctionName::ShikanoinHeizouDefault,
                             {[](const OptionValues&, const CharacterCommon& c, const WeaponCommon&) {
                               // The entry name is resolved to an index once, at creation, and
                               // each evaluation then reuses that number.
                               return make_objective(entry_index(c, "E4"), objective);
                             }});

}  // namespace

}  // namespace zelo
