// Aloy's objective: her first normal-attack hit in Rushing Ice (Cryo, with
// the skill's Rushing Ice normal-attack bonus).
#include "core/characters/cryo/aloy_tables.h"
#include "core/characters/electro/objective_kit.h"

namespace zelo {

namespace {

using namespace objective;

double aloy_default(const NoOptions&, SimpleGraph& g, const TargetFunctionContext& ctx) {
  const CharacterCommon& c = ctx.character;
  return atk_hit(g, ctx, rows::value(aloy::kNormalP1, c), Element::Cryo, SkillType::NormalAttack,
                 rows::value(aloy::kSkillP8, c))
      .normal.expectation;
}

const bool registered = register_target_function(
    TargetFunctionName::AloyDefault,
    {[](const OptionValues&, const CharacterCommon&, const WeaponCommon&) {
      return make(NoOptions{}, aloy_default,
                  [] { return sets_with({{ArtifactSetName::BlizzardStrayer, "critical_bonus", 0.2}}); });
    }});

}  // namespace

}  // namespace zelo
