// The Raiden Shogun's objective: Musou no Hitotachi at forty Resolve stacks
// under her Eye's burst bonus (90 energy), counted while her recharge meets
// the demand.
#include <algorithm>

#include "core/characters/electro/objective_kit.h"
#include "core/characters/electro/raiden_shogun_tables.h"

namespace zelo {

namespace {

using namespace objective;

struct Options {
  double recharge_demand;
};

double raiden_default(const Options& o, SimpleGraph& g, const TargetFunctionContext& ctx) {
  const CharacterCommon& c = ctx.character;
  SimpleDamageBuilder b;
  b.add_atk_ratio("技能倍率", rows::value(raiden_shogun::kBurstP1, c) + 40.0 * rows::value(raiden_shogun::kBurstP2, c));
  b.add_bonus("神变·恶曜开眼", 90.0 * rows::value(raiden_shogun::kSkillP4, c));
  if (c.constellation >= 2) b.add_def_penetration("二命：斩铁断金", 0.6);
  const double q = compute(b, g, ctx, Element::Electro, SkillType::ElementalBurst).normal.expectation;
  return q * std::min(g.get_value(AttributeName::Recharge), o.recharge_demand);
}

const bool registered = register_target_function(
    TargetFunctionName::RaidenShogunDefault, {[](const OptionValues& o, const CharacterCommon&, const WeaponCommon&) {
      return make(Options{o.number("recharge_demand", 1.0)}, raiden_default);
    }});

}  // namespace

}  // namespace zelo
