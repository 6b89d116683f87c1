// Xiao's objective: his plunge during the fall in Bane of All Evil, with the
// burst's bonus and his first passive's first step.
#include "core/characters/anemo/objective_kit.h"
#include "core/characters/anemo/xiao.h"

namespace zelo {

namespace {

using namespace kit;

double objective(const int&, SimpleGraph& g, const TargetFunctionContext& ctx) {
  const CharacterCommon& c = ctx.character;
  SimpleDamageBuilder b;
  b.add_atk_ratio(rows::kMultiplierLabel, rows::value(xiao::kNormalP11, c));
  b.add_bonus("魈：靖妖傩舞", rows::value(xiao::kBurstP1, c) + (c.has_talent1 ? 0.175 : 0.0));
  return hit(b, g, ctx, Element::Anemo, SkillType::PlungingAttackInAction, c.level).normal.expectation;
}

// Vermillion Hereafter after his burst, at its four stacks.
ArtifactEffectConfig sets() {
  return sets_with({{ArtifactSetName::VermillionHereafter, "rate_q", {1.0}},
                    {ArtifactSetName::VermillionHereafter, "stack", {4.0}}});
}

const bool registered = register_target_function(TargetFunctionName::XiaoDefault,
                                                 {[](const OptionValues&, const CharacterCommon&, const WeaponCommon&) {
                                                   return make_objective(0, objective, sets);
                                                 }});

}  // namespace

}  // namespace zelo
