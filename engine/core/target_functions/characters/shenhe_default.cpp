// Shenhe's objective: her burst hit plus her ATK as the quills' worth to the
// party, raised a third more as her recharge meets the demand.
#include <algorithm>

#include "core/characters/cryo/shenhe_tables.h"
#include "core/characters/electro/objective_kit.h"

namespace zelo {

namespace {

using namespace objective;

struct Options {
  double recharge_demand;
};

double shenhe_default(const Options& o, SimpleGraph& g, const TargetFunctionContext& ctx) {
  const double q = atk_hit(g, ctx, rows::value(shenhe::kBurstP1, ctx.character), Element::Cryo,
                           SkillType::ElementalBurst)
                       .normal.expectation;
  const double r = o.recharge_demand;
  return (q + 13.26 * g.get_value(AttributeName::ATK)) *
         (1.0 + 0.33 * std::min(g.get_value(AttributeName::Recharge), r) / r);
}

const bool registered = register_target_function(
    TargetFunctionName::ShenheDefault, {[](const OptionValues& o, const CharacterCommon&, const WeaponCommon&) {
      return make(Options{o.number("recharge_demand", 1.0)}, shenhe_default,
                  [] { return sets_with({{ArtifactSetName::NoblesseOblige, "rate", 1.0}}); });
    }});

}  // namespace

}  // namespace zelo
