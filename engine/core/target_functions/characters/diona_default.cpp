// Diona's objective: her burst's healing, counted while her recharge meets
// the demand.
#include <algorithm>

#include "core/characters/cryo/diona_tables.h"
#include "core/characters/electro/objective_kit.h"

namespace zelo {

namespace {

using namespace objective;

struct Options {
  double recharge_demand;
};

// The heal is a flat amount plus a share of HP, computed as a Heal hit with no skill type.
double diona_default(const Options& o, SimpleGraph& g, const TargetFunctionContext& ctx) {
  const CharacterCommon& c = ctx.character;
  SimpleDamageBuilder b;
  b.add_extra_damage("技能倍率", rows::value(diona::kBurstP4, c));
  b.add_hp_ratio("技能倍率", rows::value(diona::kBurstP3, c));
  const double heal = b.compute(g, HitSpec{Element::Cryo, SkillType::NoneType, HitKind::Heal}, c.level, ctx.enemy)
                          .normal.expectation;
  // Recharge multiplies the heal until the demand caps it: with a demand of 1.8, recharge 1.5
  // gives heal × 1.5 and 2.2 gives heal × 1.8.
  return heal * std::min(g.get_value(AttributeName::Recharge), o.recharge_demand);
}

const bool registered = register_target_function(
    TargetFunctionName::DionaDefault,
    {[](const OptionValues& o, const CharacterCommon&, const WeaponCommon&) {
      // With the fallback demand of 1.0, recharge above 100% adds nothing.
      return make(Options{o.number("recharge_demand", 1.0)}, diona_default,
                  [] { return sets_with({{ArtifactSetName::NoblesseOblige, "rate", 1.0}}); });
    }});

}  // namespace

}  // namespace zelo
