// Diluc's objective: his skill and burst hits (20% Pyro bonus with his second
// passive), weighted 3.4 to 2.5, each mixed by the reaction rates.
#include "core/characters/pyro/diluc_tables.h"
#include "core/target_functions/characters/pyro_hydro_objective.h"

namespace zelo {

namespace {

using namespace diluc;

// Builds one hit from a talent multiplier on ATK, then blends its reaction results by the given
// rates. The skill type is passed through so that the hit is computed as the skill or the burst.
double pyro_hit(const Param& p, SimpleGraph& g, const TargetFunctionContext& ctx, SkillType skill,
                const objective::Reactions& r) {
  SimpleDamageBuilder b;
  b.add_atk_ratio(kMultiplierLabel, value(p, ctx.character));
  // The bonus has to be in the builder before the hit is computed below.
  if (ctx.character.has_talent2) b.add_bonus("迪卢克天赋2：熔毁之翼", 0.2);
  return objective::mix(objective::hit(b, g, ctx, Element::Pyro, skill), r);
}

double diluc_default(const objective::Reactions& r, SimpleGraph& g, const TargetFunctionContext& ctx) {
  return 3.4 * pyro_hit(kSkillP1, g, ctx, SkillType::ElementalSkill, r) +
         2.5 * pyro_hit(kBurstP1, g, ctx, SkillType::ElementalBurst, r);
}

const bool registered = register_target_function(
    TargetFunctionName::DilucDefault,
    {[](const OptionValues& o, const CharacterCommon&, const WeaponCommon&) -> std::unique_ptr<TargetFunction> {
      // Rates are normalised once at creation, and the stored result is the options value handed
      // to diluc_default, so both hits share the same mix.
      return objective::make(objective::normalised(o.number("vaporize_rate"), o.number("melt_rate")), diluc_default,
                             [] { return objective::sets_with({{ArtifactSetName::CrimsonWitchOfFlames, "level", 1}}); });
    }});

}  // namespace

}  // namespace zelo
