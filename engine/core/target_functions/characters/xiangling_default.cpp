// Xiangling's objective: a Pyronado hit mixed by the vaporize, melt and overload
// rates, counted by energy recharge up to a demand.
#include "core/characters/pyro/xiangling_tables.h"
#include "core/damage/transformative.h"
#include "core/target_functions/characters/pyro_hydro_objective.h"

namespace zelo {

namespace {

using namespace xiangling;

// Vaporize and melt share one Reactions value because they change the same Pyronado hit, while
// overload is kept apart as separate damage.
struct Options {
  double recharge_demand;
  objective::Reactions reactions;
  double overload;
};

double xiangling_default(const Options& o, SimpleGraph& g, const TargetFunctionContext& ctx) {
  SimpleDamageBuilder b;
  b.add_atk_ratio(kMultiplierLabel, value(kBurstP4, ctx.character));
  const double pyronado = objective::mix(objective::hit(b, g, ctx, Element::Pyro, SkillType::ElementalBurst), o.reactions);
  // A rate of zero or less skips the reaction's calculation and adds nothing.
  const double overload = o.overload > 0 ? classic_reaction(ClassicReaction::Overload, ctx.character.level, g, ctx.enemy) : 0.0;
  // Overload is added on top of the mixed hit instead of taking a share of it: at a rate of 0.5,
  // half an Overload joins the full hit. The recharge factor scales both.
  return objective::recharge_up_to(g, o.recharge_demand) * (o.overload * overload + pyronado);
}

const bool registered = register_target_function(
    TargetFunctionName::XianglingDefault,
    {[](const OptionValues& o, const CharacterCommon&, const WeaponCommon&) -> std::unique_ptr<TargetFunction> {
      // Values follow the field order of Options. The overload rate goes in as given, outside the
      // normalising of the other two.
      const Options opts{o.number("recharge_demand", 1.0),
                         objective::normalised(o.number("vaporize_rate"), o.number("melt_rate")),
                         o.number("overload_rate")};
      return objective::make(opts, xiangling_default,
                             [] { return objective::sets_with({{ArtifactSetName::CrimsonWitchOfFlames, "level", 1}}); });
    }});

}  // namespace

}  // namespace zelo
