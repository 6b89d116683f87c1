// Barbara's objective: her skill's per-hit heal, weighted by how often her burst
// comes back with her energy recharge.
#include <algorithm>

#include "core/characters/hydro/barbara_tables.h"
#include "core/target_functions/characters/pyro_hydro_objective.h"

namespace zelo {

namespace {

using namespace barbara;

struct Options {};

double barbara_default(const Options&, SimpleGraph& g, const TargetFunctionContext& ctx) {
  SimpleDamageBuilder b;
  b.add_hp_ratio(kMultiplierLabel, value(kSkillP3, ctx.character));
  b.add_extra_damage(kMultiplierLabel, value(kSkillP4, ctx.character));
  const double h = objective::hit(b, g, ctx, Element::Hydro, SkillType::NoneType, HitKind::Heal).normal.expectation;
  const double t = std::max(80.0 / (2.3 * g.get_value(AttributeName::Recharge)), 20.0);
  return (10.0 * h + 3.0 * 5.33 * h) * 0.03125 + 23.467 * h / t;
}

const bool registered = register_target_function(
    TargetFunctionName::BarbaraDefault,
    {[](const OptionValues&, const CharacterCommon&, const WeaponCommon&) -> std::unique_ptr<TargetFunction> {
      return objective::make(Options{}, barbara_default);
    }});

}  // namespace

}  // namespace zelo
