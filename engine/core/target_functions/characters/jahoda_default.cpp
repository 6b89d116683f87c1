// Jahoda's objective: one tick of her Assistance Robots' healing (the active
// member's heal and the lowest-HP member's extra heal), while recharge counts
// up to the demand, under Noblesse Oblige after her own burst.
#include "core/characters/anemo/objective_kit.h"

namespace zelo {

namespace {

using namespace kit;

double objective(const double& recharge_demand, SimpleGraph& g, const TargetFunctionContext& ctx) {
  const CharacterCommon& c = ctx.character;
  const double heal = entry_hit(g, ctx, entry_index(c, "QHeal1")).normal.expectation +
                      entry_hit(g, ctx, entry_index(c, "QHeal2")).normal.expectation;
  return heal * recharge_up_to(g, recharge_demand);
}

ArtifactEffectConfig sets() { return sets_with({{ArtifactSetName::NoblesseOblige, "rate", {1.0}}}); }

const bool registered = register_target_function(
    TargetFunctionName::JahodaDefault, {[](const OptionValues& o, const CharacterCommon&, const WeaponCommon&) {
      return make_objective(o.number("recharge_demand", 1.6), objective, sets);
    }});

}  // namespace

}  // namespace zelo
