// Bennett's objectives. BennettDefault values his burst's heal and the flat ATK
// it shares (ATK bonus of his base ATK, 140 more from the Noblesse Oblige he
// wears), scaled by energy recharge up to a demand. BennettDamage mixes the
// value of his team buffs with his burst's own damage.
#include "core/characters/pyro/bennett_tables.h"
#include "core/target_functions/characters/pyro_hydro_objective.h"

namespace zelo {

namespace {

using namespace bennett;
using A = AttributeName;

// The flat ATK his burst shares: its ratio of his base ATK, 20% more from his first constellation.
double shared_atk(SimpleGraph& g, const CharacterCommon& c) {
  return g.get_value(A::ATKBase) * (value(kBurstP4, c) + (c.constellation >= 1 ? 0.2 : 0.0));
}

struct DefaultOptions {
  double recharge_demand;
};

double bennett_default(const DefaultOptions& o, SimpleGraph& g, const TargetFunctionContext& ctx) {
  const CharacterCommon& c = ctx.character;
  SimpleDamageBuilder b;
  b.add_extra_damage(kMultiplierLabel, value(kBurstP3, c));
  b.add_hp_ratio(kMultiplierLabel, value(kBurstP2, c));
  const double heal = objective::hit(b, g, ctx, Element::Pyro, SkillType::NoneType, HitKind::Heal).normal.expectation;
  const double atk =
      shared_atk(g, c) + (count_set_pieces(ctx.artifacts, ArtifactSetName::NoblesseOblige) >= 4 ? 140.0 : 0.0);
  return objective::recharge_up_to(g, o.recharge_demand) * (heal + 1000.0 * atk);
}

struct DamageOptions {
  double recharge_demand, other_dmg_ratio;
};

double bennett_damage(const DamageOptions& o, SimpleGraph& g, const TargetFunctionContext& ctx) {
  const CharacterCommon& c = ctx.character;
  SimpleDamageBuilder b;
  b.add_atk_ratio(kMultiplierLabel, value(kBurstP1, c));
  const double q = objective::hit(b, g, ctx, Element::Pyro, SkillType::ElementalBurst).normal.expectation;
  const double k = objective::recharge_share(g, o.recharge_demand);
  const double team = g.get_value(A::ATKPercentageTeam);
  const double r = o.other_dmg_ratio;
  return r * ((800.0 * team + k * shared_atk(g, c) + 800.0) / 800.0 * 20000.0) + k * q * (1.0 - r);
}

ArtifactEffectConfig noblesse() { return objective::sets_with({{ArtifactSetName::NoblesseOblige, "rate", 1}}); }

const bool registered =
    register_target_function(
        TargetFunctionName::BennettDefault,
        {[](const OptionValues& o, const CharacterCommon&, const WeaponCommon&) -> std::unique_ptr<TargetFunction> {
          return objective::make(DefaultOptions{o.number("recharge_demand", 1.0)}, bennett_default, noblesse);
        }}) &&
    register_target_function(
        TargetFunctionName::BennettDamage,
        {[](const OptionValues& o, const CharacterCommon&, const WeaponCommon&) -> std::unique_ptr<TargetFunction> {
          return objective::make(DamageOptions{o.number("recharge_demand", 1.0), o.number("other_dmg_ratio", 0.0)},
                                 bennett_damage, noblesse);
        }});

}  // namespace

}  // namespace zelo
