// Sayu's objective: the Muji-Muji Daruma's hit (raised by mastery at C6)
// while recharge counts up to the demand.
#include "core/characters/anemo/objective_kit.h"
#include "core/characters/anemo/sayu.h"

namespace zelo {

namespace {

using namespace kit;

double objective(const double& recharge_demand, SimpleGraph& g, const TargetFunctionContext& ctx) {
  const CharacterCommon& c = ctx.character;
  SimpleDamageBuilder b;
  b.add_atk_ratio(rows::kMultiplierLabel, rows::value(sayu::kBurstP4, c));
  if (c.constellation >= 6) b.add_atk_ratio("六命：呼呼大睡时间", std::min(0.002 * total_mastery(g), 4.0));
  return hit(b, g, ctx, Element::Anemo, SkillType::ElementalBurst, c.level).normal.expectation *
         recharge_up_to(g, recharge_demand);
}

const bool registered = register_target_function(
    TargetFunctionName::SayuDefault, {[](const OptionValues& o, const CharacterCommon&, const WeaponCommon&) {
      return make_objective(o.number("recharge_demand", 1.0), objective);
    }});

}  // namespace

}  // namespace zelo
