// Xingqiu's objective: a sword-rain hit of his burst, counted by energy recharge
// up to a demand.
#include "core/characters/hydro/xingqiu_tables.h"
#include "core/target_functions/characters/pyro_hydro_objective.h"

namespace zelo {

namespace {

struct Options {
  double recharge_demand;
};

// The score is a product, so a relative loss in the recharge factor costs as much as the same
// relative loss in hit damage: 0.9 of the factor with an unchanged hit gives 0.9 of the score.
// This lets an optimiser trade recharge against damage.
double xingqiu_default(const Options& o, SimpleGraph& g, const TargetFunctionContext& ctx) {
  SimpleDamageBuilder b;
  b.add_atk_ratio(rows::kMultiplierLabel, rows::value(xingqiu::kBurstP1, ctx.character));
  return objective::hit(b, g, ctx, Element::Hydro, SkillType::ElementalBurst).normal.expectation *
         objective::recharge_up_to(g, o.recharge_demand);
}

const bool registered = register_target_function(
    TargetFunctionName::XingqiuDefault,
    {[](const OptionValues& o, const CharacterCommon&, const WeaponCommon&) -> std::unique_ptr<TargetFunction> {
      // A missing recharge_demand falls back to 1.0.
      return objective::make(Options{o.number("recharge_demand", 1.0)}, xingqiu_default, [] {
        return objective::sets_with(
            {{ArtifactSetName::NoblesseOblige, "rate", 1}, {ArtifactSetName::HeartOfDepth, "rate", 1}});
      });
    }});

}  // namespace

}  // namespace zelo
