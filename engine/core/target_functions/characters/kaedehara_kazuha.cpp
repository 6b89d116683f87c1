// Kaedehara Kazuha's objectives. KaedeharaKazuhaDefault values him as a
// support (recharge and mastery, more with Viridescent Venerer);
// KaedeharaKazuhaDamage adds his own damage: a low plunge, five burst ticks
// and six Swirls.
#include "core/characters/anemo/kaedehara_kazuha.h"

#include "core/characters/anemo/objective_kit.h"

namespace zelo {

namespace {

using namespace kit;

double support(const double& recharge_demand, SimpleGraph& g, const TargetFunctionContext& ctx) {
  const double vv = count_set_pieces(ctx.artifacts, ArtifactSetName::ViridescentVenerer) >= 4 ? 1.167 : 1.0;
  // Mastery is valued as a team damage bonus of 0.0004 per point, divided by 1.5. At 900 mastery
  // the factor is 1 + 0.36 / 1.5 = 1.24, and four set pieces raise it to about 1.447.
  return recharge_up_to(g, recharge_demand) * (1.0 + total_mastery(g) * 0.0004 / 1.5) * vv;
}

struct DamageOptions {
  double recharge_demand, swirl_rate, other_dmg_ratio;
};

double damage(const DamageOptions& o, SimpleGraph& g, const TargetFunctionContext& ctx) {
  const CharacterCommon& c = ctx.character;
  const double em = total_mastery(g);
  SimpleDamageBuilder q;
  q.add_atk_ratio(rows::kMultiplierLabel, rows::value(kaedehara_kazuha::kBurstP2, c));
  SimpleDamageBuilder p;
  p.add_atk_ratio(rows::kMultiplierLabel, rows::value(kaedehara_kazuha::kNormalP11, c));
  // The mastery bonus goes to the plunge builder only; the burst ticks do not get it. 500 mastery
  // adds 0.002 * 500 = 1.0, a 100 % bonus.
  if (c.constellation >= 6) p.add_bonus("六命：血赤叶红", 0.002 * em);
  const double swirl = o.swirl_rate * swirl_estimate(g, c.level);
  const double d = hit(p, g, ctx, Element::Anemo, SkillType::PlungingAttackOnGround, c.level).normal.expectation +
                   5.0 * hit(q, g, ctx, Element::Anemo, SkillType::ElementalBurst, c.level).normal.expectation +
                   6.0 * swirl;
  // Mastery raises the others' bonus on top of an assumed multiplier of 1.8, so the gain is
  // relative: 900 mastery gives (0.36 + 1.8) / 1.8 = 1.2, and zero mastery gives 1.
  const double team = c.has_talent2 ? (0.0004 * em + 1.8) / 1.8 : 1.0;
  // Teammates' damage is estimated as a ratio of his own d, so mastery counts twice there, through
  // d and through team. The recharge share scales only the first term.
  return recharge_share(g, o.recharge_demand) * d + team * o.other_dmg_ratio * d;
}

// The && makes the second registration run only if the first returns true.
const bool registered =
    register_target_function(TargetFunctionName::KaedeharaKazuhaDefault,
                             {[](const OptionValues& o, const CharacterCommon&, const WeaponCommon&) {
                               return make_objective(o.number("recharge_demand", 1.0), support);
                             }}) &&
    register_target_function(TargetFunctionName::KaedeharaKazuhaDamage,
                             {[](const OptionValues& o, const CharacterCommon&, const WeaponCommon&) {
                               return make_objective(DamageOptions{o.number("recharge_demand", 1.0),
                                                                   o.number("swirl_rate"), o.number("other_dmg_ratio")},
                                                     damage);
                             }});

}  // namespace

}  // namespace zelo
