// Yelan's objective: an Exquisite Throw hit of her burst, mixed with its
// vaporized form, counted by energy recharge up to a demand. Her sets (Emblem of
// Severed Fate) carry no conditions, so she keeps the default configuration.
#include <algorithm>

#include "core/characters/hydro/yelan_tables.h"
#include "core/target_functions/characters/pyro_hydro_objective.h"

namespace zelo {

namespace {

struct Options {
  double recharge_demand, vaporize;
};

double yelan_default(const Options& o, SimpleGraph& g, const TargetFunctionContext& ctx) {
  SimpleDamageBuilder b;
  b.add_hp_ratio(rows::kMultiplierLabel, rows::value(yelan::kBurstP2, ctx.character));
  const DamageOutput out = objective::hit(b, g, ctx, Element::Hydro, SkillType::ElementalBurst);
  return objective::recharge_up_to(g, o.recharge_demand) *
         (o.vaporize * out.vaporize->expectation + (1.0 - o.vaporize) * out.normal.expectation);
}

const bool registered = register_target_function(
    TargetFunctionName::YelanDefault,
    {[](const OptionValues& o, const CharacterCommon&, const WeaponCommon&) -> std::unique_ptr<TargetFunction> {
      return objective::make(Options{o.number("recharge_demand", 1.0), std::clamp(o.number("vaporize_rate"), 0.0, 1.0)},
                             yelan_default);
    }});

}  // namespace

}  // namespace zelo
