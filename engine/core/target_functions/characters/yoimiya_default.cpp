// Yoimiya's objective: her first normal-attack arrow during her skill (Pyro, the
// skill's multiple of the attack), mixed by the reaction rates.
#include <algorithm>

#include "core/characters/pyro/yoimiya_tables.h"
#include "core/target_functions/characters/pyro_hydro_objective.h"

namespace zelo {

namespace {

using namespace yoimiya;

struct Options {
  double vaporize, melt;
};

double yoimiya_default(const Options& o, SimpleGraph& g, const TargetFunctionContext& ctx) {
  const CharacterCommon& c = ctx.character;
  SimpleDamageBuilder b;
  // The skill's value multiplies the arrow's own multiplier instead of adding to it: an arrow of
  // 0.5 and a skill value of 1.4 give 0.7 of ATK.
  b.add_atk_ratio(kMultiplierLabel, value(kNormalP1, c) * value(kSkillP4, c));
  const DamageOutput out = objective::hit(b, g, ctx, Element::Pyro, SkillType::NormalAttack);
  // The rates are weights and the plain hit takes what is left: vaporize 0.5 and melt 0.3 leave
  // 0.2. The max stops that remainder from going negative, but the two rates are not rescaled, so
  // the weights total 1 only while their sum is at most 1.
  return o.vaporize * out.vaporize->expectation + o.melt * out.melt->expectation +
         out.normal.expectation * std::max(1.0 - o.melt - o.vaporize, 0.0);
}

const bool registered = register_target_function(
    TargetFunctionName::YoimiyaDefault,
    {[](const OptionValues& o, const CharacterCommon&, const WeaponCommon&) -> std::unique_ptr<TargetFunction> {
      return objective::make(Options{o.number("vaporize_rate"), o.number("melt_rate")}, yoimiya_default, [] {
        return objective::sets_with(
            {{ArtifactSetName::CrimsonWitchOfFlames, "level", 1}, {ArtifactSetName::ShimenawasReminiscence, "rate", 1}});
      });
    }});

}  // namespace

}  // namespace zelo
