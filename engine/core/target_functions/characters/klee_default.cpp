// Klee's objective: her charged attack (with the Explosive Spark of her first
// passive) for nine tenths, and 24 hits of her burst, counted by energy
// recharge up to a demand, for one tenth.
#include "core/characters/pyro/klee_tables.h"
#include "core/target_functions/characters/pyro_hydro_objective.h"

namespace zelo {

namespace {

using namespace klee;

struct Options {
  double recharge_demand;
};

double klee_default(const Options& o, SimpleGraph& g, const TargetFunctionContext& ctx) {
  const CharacterCommon& c = ctx.character;
  SimpleDamageBuilder q;
  q.add_atk_ratio(kMultiplierLabel, value(kBurstP1, c));
  SimpleDamageBuilder charged;
  charged.add_atk_ratio(kMultiplierLabel, value(kNormalP4, c));
  if (c.has_talent1) charged.add_bonus("可莉天赋1：砰砰礼物", 0.5);
  const double eq = objective::hit(q, g, ctx, Element::Pyro, SkillType::ElementalBurst).normal.expectation;
  const double ec = objective::hit(charged, g, ctx, Element::Pyro, SkillType::ChargedAttack).normal.expectation;
  return 0.9 * ec + 0.1 * 24.0 * eq * objective::recharge_up_to(g, o.recharge_demand);
}

const bool registered = register_target_function(
    TargetFunctionName::KleeDefault,
    {[](const OptionValues& o, const CharacterCommon&, const WeaponCommon&) -> std::unique_ptr<TargetFunction> {
      return objective::make(Options{o.number("recharge_demand", 1.0)}, klee_default,
                             [] { return objective::sets_with({{ArtifactSetName::CrimsonWitchOfFlames, "level", 1}}); });
    }});

}  // namespace

}  // namespace zelo
