// Amber's objective: her fully charged aimed shot, Pyro.
#include "core/characters/pyro/amber_tables.h"
#include "core/target_functions/characters/pyro_hydro_objective.h"

namespace zelo {

namespace {

// Nothing is configurable here; the empty type only fills the options parameter that the shared
// make helper passes to the objective.
struct Options {};

double amber_default(const Options&, SimpleGraph& g, const TargetFunctionContext& ctx) {
  SimpleDamageBuilder b;
  b.add_atk_ratio(rows::kMultiplierLabel, rows::value(amber::kNormalP7, ctx.character));
  return objective::hit(b, g, ctx, Element::Pyro, SkillType::ChargedAttack).normal.expectation;
}

// Initialising this constant performs the registration. The lambda captures nothing, so it
// converts to the plain function pointer that the create field holds.
const bool registered = register_target_function(
    TargetFunctionName::AmberDefault,
    {[](const OptionValues&, const CharacterCommon&, const WeaponCommon&) -> std::unique_ptr<TargetFunction> {
      return objective::make(Options{}, amber_default, [] {
        return objective::sets_with({{ArtifactSetName::CrimsonWitchOfFlames, "level", 1}});
      });
    }});

}  // namespace

}  // namespace zelo
