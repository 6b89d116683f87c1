// Xinyan's objectives. XinyanDamage: Riff Revolution's Physical hit as she deals
// it under her own shield (second passive) and with her second constellation's
// crit. XinyanDefault mixes that hit with her shield's DEF by `damage_demand`,
// scaled by the party ATK her set carries and by energy recharge up to a demand.
#include <algorithm>

#include "core/characters/pyro/xinyan_tables.h"
#include "core/target_functions/characters/pyro_hydro_objective.h"

namespace zelo {

namespace {

using namespace xinyan;
using A = AttributeName;

struct NoOptions {};

double xinyan_damage(const NoOptions&, SimpleGraph& g, const TargetFunctionContext& ctx) {
  const CharacterCommon& c = ctx.character;
  SimpleDamageBuilder b;
  b.add_atk_ratio(kMultiplierLabel, value(kBurstP1, c));
  if (c.has_talent2) b.add_bonus("辛焱天赋2：「…这才是摇滚！」", 0.15);
  if (c.constellation >= 2) b.add_critical("二命：开场即兴段", 1.0);
  return objective::hit(b, g, ctx, Element::Physical, SkillType::ElementalBurst).normal.expectation;
}

struct DefaultOptions {
  double recharge_demand, damage_demand;
};

double xinyan_default(const DefaultOptions& o, SimpleGraph& g, const TargetFunctionContext& ctx) {
  SimpleDamageBuilder b;
  b.add_atk_ratio(kMultiplierLabel, value(kBurstP1, ctx.character));
  const double q = objective::hit(b, g, ctx, Element::Physical, SkillType::ElementalBurst).normal.expectation;
  const double k = objective::recharge_share(g, o.recharge_demand);
  const double d = o.damage_demand;
  return (g.get_value(A::ATKPercentageTeam) + 1.0) * k * (d * k * q + 10.0 * g.get_value(A::DEF) * (1.0 - d));
}

const bool registered =
    register_target_function(
        TargetFunctionName::XinyanDamage,
        {[](const OptionValues&, const CharacterCommon&, const WeaponCommon&) -> std::unique_ptr<TargetFunction> {
          return objective::make(NoOptions{}, xinyan_damage, [] {
            return objective::sets_with(
                {{ArtifactSetName::PaleFlame, "avg_level", 2}, {ArtifactSetName::PaleFlame, "full_rate", 1}});
          });
        }}) &&
    register_target_function(
        TargetFunctionName::XinyanDefault,
        {[](const OptionValues& o, const CharacterCommon&, const WeaponCommon&) -> std::unique_ptr<TargetFunction> {
          return objective::make(
              DefaultOptions{o.number("recharge_demand", 1.0), o.number("damage_demand", 0.5)}, xinyan_default, [] {
                return objective::sets_with({{ArtifactSetName::NoblesseOblige, "rate", 1},
                                             {ArtifactSetName::TenacityOfTheMillelith, "rate", 1}});
              });
        }});

}  // namespace

}  // namespace zelo
