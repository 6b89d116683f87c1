// Qiqi's objective: her skill's continuous healing, counted while her
// recharge meets the demand.
#include <algorithm>

#include "core/characters/cryo/qiqi_tables.h"
#include "core/characters/electro/objective_kit.h"

namespace zelo {

namespace {

using namespace objective;

struct Options {
  double recharge_demand;
};

double qiqi_default(const Options& o, SimpleGraph& g, const TargetFunctionContext& ctx) {
  const CharacterCommon& c = ctx.character;
  SimpleDamageBuilder b;
  // This row is the flat part of the heal and the next one scales with ATK, so both must be in the
  // builder before compute runs.
  b.add_extra_damage("技能倍率", rows::value(qiqi::kSkillP4, c));
  b.add_atk_ratio("技能倍率", rows::value(qiqi::kSkillP3, c));
  const double heal = b.compute(g, HitSpec{Element::Cryo, SkillType::NoneType, HitKind::Heal}, c.level, ctx.enemy)
                          .normal.expectation;
  // Recharge beyond the demand earns nothing: at a demand of 1.0, a recharge of 0.8 scales the
  // heal by 0.8, while 1.4 scales it by 1.0. A demand of 0 would score every build 0.
  return heal * std::min(g.get_value(AttributeName::Recharge), o.recharge_demand);
}

const bool registered = register_target_function(
    TargetFunctionName::QiqiDefault, {[](const OptionValues& o, const CharacterCommon&, const WeaponCommon&) {
      return make(Options{o.number("recharge_demand", 1.0)}, qiqi_default);
    }});

}  // namespace

}  // namespace zelo
