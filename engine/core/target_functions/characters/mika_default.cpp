// Mika's objective: his burst's cast healing, weighed by his crit rate up to
// the crit demand (his sixth constellation's crit damage counts on crits) and
// by his recharge up to its demand.
#include <algorithm>

#include "core/characters/cryo/mika_tables.h"
#include "core/characters/electro/objective_kit.h"

namespace zelo {

namespace {

using namespace objective;
using A = AttributeName;

struct Options {
  double recharge_demand, crit_demand;
};

double mika_default(const Options& o, SimpleGraph& g, const TargetFunctionContext& ctx) {
  const CharacterCommon& c = ctx.character;
  SimpleDamageBuilder b;
  b.add_extra_damage("技能倍率", rows::value(mika::kBurstP1, c));
  b.add_hp_ratio("技能倍率", rows::value(mika::kBurstP2, c));
  const double heal = b.compute(g, HitSpec{Element::Cryo, SkillType::NoneType, HitKind::Heal}, c.level, ctx.enemy)
                          .normal.expectation;
  return std::max(std::min(g.get_value(A::CriticalBase), o.crit_demand), 0.01) * heal *
         std::min(g.get_value(A::Recharge), o.recharge_demand);
}

const bool registered = register_target_function(
    TargetFunctionName::MikaDefault, {[](const OptionValues& o, const CharacterCommon&, const WeaponCommon&) {
      return make(Options{o.number("recharge_demand", 1.0), o.number("crit_demand", 1.0)}, mika_default,
                  [] { return sets_with({{ArtifactSetName::NoblesseOblige, "rate", 1.0}}); });
    }});

}  // namespace

}  // namespace zelo
