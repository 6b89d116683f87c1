// Lisa's objective: her pressed skill, counted while her recharge meets the
// demand.
#include <algorithm>

#include "core/characters/electro/lisa_tables.h"
#include "core/characters/electro/objective_kit.h"

namespace zelo {

namespace {

using namespace objective;

struct Options {
  double recharge_demand;
};

double lisa_default(const Options& o, SimpleGraph& g, const TargetFunctionContext& ctx) {
  const double e = atk_hit(g, ctx, rows::value(lisa::kSkillP6, ctx.character), Element::Electro,
                           SkillType::ElementalSkill)
                       .normal.expectation;
  // Recharge multiplies the hit only up to the demand, so the surplus is worth nothing. With a
  // demand of 1.6, a recharge of 1.2 scales by 1.2 and one of 2.0 by 1.6.
  return e * std::min(g.get_value(AttributeName::Recharge), o.recharge_demand);
}

// Initializing this namespace-scope constant performs the registration. The demand falls back to
// 1.0 when the option is not given.
const bool registered = register_target_function(
    TargetFunctionName::LisaDefault, {[](const OptionValues& o, const CharacterCommon&, const WeaponCommon&) {
      return make(Options{o.number("recharge_demand", 1.0)}, lisa_default,
                  [] { return sets_with({{ArtifactSetName::Thundersoother, "rate", 1.0}}); });
    }});

}  // namespace

}  // namespace zelo
