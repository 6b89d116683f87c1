// Jean's objective: her burst's hit and its activation heal, weighted by
// damage_weight, while recharge counts up to the demand.
#include "core/characters/anemo/jean.h"
#include "core/characters/anemo/objective_kit.h"

namespace zelo {

namespace {

using namespace kit;

struct Options {
  double damage_weight, recharge_demand;
};

double objective(const Options& o, SimpleGraph& g, const TargetFunctionContext& ctx) {
  const CharacterCommon& c = ctx.character;
  SimpleDamageBuilder q;
  q.add_atk_ratio(rows::kMultiplierLabel, rows::value(jean::kBurstP1, c));
  SimpleDamageBuilder h;
  h.add_atk_ratio(rows::kMultiplierLabel, rows::value(jean::kBurstP3, c));
  h.add_extra_damage(rows::kFlatLabel, rows::value(jean::kBurstP4, c));
  const double w = o.damage_weight;
  const double damage = hit(q, g, ctx, Element::Anemo, SkillType::ElementalBurst, c.level).normal.expectation;
  return recharge_up_to(g, o.recharge_demand) * (w * 1.8 * damage + 1.3 * heal(h, g, ctx) * (1.0 - w));
}

// Noblesse Oblige after her own burst.
ArtifactEffectConfig sets() { return sets_with({{ArtifactSetName::NoblesseOblige, "rate", {1.0}}}); }

const bool registered = register_target_function(
    TargetFunctionName::JeanDefault, {[](const OptionValues& o, const CharacterCommon&, const WeaponCommon&) {
      return make_objective(Options{o.number("damage_weight", 0.8), o.number("recharge_demand", 1.6)}, objective, sets);
    }});

}  // namespace

}  // namespace zelo
