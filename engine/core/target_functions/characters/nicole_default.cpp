// Nicole's objective: the ATK her Grace of Kenosis gives the party (its ratio
// of her ATK up to its cap), weighted against her skill's and burst's hits by
// damage_weight, while recharge counts up to the demand, under Noblesse
// Oblige after her own burst. One point of shared ATK counts as 20 of her
// damage, so that a capped Grace still leaves her damage to break ties.
#include <algorithm>

#include "core/characters/pyro/nicole_tables.h"
#include "core/target_functions/characters/pyro_hydro_objective.h"

namespace zelo {

namespace {

using namespace nicole;

struct Options {
  double recharge_demand, damage_weight;
};

double nicole_default(const Options& o, SimpleGraph& g, const TargetFunctionContext& ctx) {
  const CharacterCommon& c = ctx.character;
  const double shared = std::min(value(kSkillP5, c) * g.get_value(AttributeName::ATK), value(kSkillP6, c));
  const double damage = objective::entry(CharacterName::Nicole, Id::E1, {}, g, ctx).normal.expectation +
                        objective::entry(CharacterName::Nicole, Id::Q1, {}, g, ctx).normal.expectation;
  const double w = std::clamp(o.damage_weight, 0.0, 1.0);
  return objective::recharge_up_to(g, o.recharge_demand) * ((1.0 - w) * 20.0 * shared + w * damage);
}

const bool registered = register_target_function(
    TargetFunctionName::NicoleDefault,
    {[](const OptionValues& o, const CharacterCommon&, const WeaponCommon&) -> std::unique_ptr<TargetFunction> {
      return objective::make(Options{o.number("recharge_demand", 1.6), o.number("damage_weight", 0.2)}, nicole_default,
                             [] { return objective::sets_with({{ArtifactSetName::NoblesseOblige, "rate", 1}}); });
    }});

}  // namespace

}  // namespace zelo
