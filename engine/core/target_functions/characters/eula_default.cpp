// Eula's objective: one Lightfall Sword (10 stacks, 20 at constellation 6)
// and 25 first normal-attack hits.
#include "core/characters/cryo/eula_tables.h"
#include "core/characters/electro/objective_kit.h"

namespace zelo {

namespace {

using namespace objective;

// The result is a weighted sum of expected damages, one sword against 25 normal hits. Recharge has
// no term here, so it earns nothing directly.
double eula_default(const NoOptions&, SimpleGraph& g, const TargetFunctionContext& ctx) {
  const CharacterCommon& c = ctx.character;
  const double stacks = c.constellation >= 6 ? 20.0 : 10.0;
  // The stacks are folded into one ratio before the hit is computed, so flat damage and crit apply
  // once to the whole sword and not per stack. With illustrative ratios of 4.0 and 0.8 per stack,
  // ten stacks give 4.0 + 10 * 0.8 = 12.0.
  const double sword = rows::value(eula::kBurstP2, c) + stacks * rows::value(eula::kBurstP3, c);
  const double q = atk_hit(g, ctx, sword, Element::Physical, SkillType::ElementalBurst).normal.expectation;
  const double n =
      atk_hit(g, ctx, rows::value(eula::kNormalP1, c), Element::Physical, SkillType::NormalAttack).normal.expectation;
  return q + 25.0 * n;
}

const bool registered = register_target_function(
    TargetFunctionName::EulaDefault, {[](const OptionValues&, const CharacterCommon&, const WeaponCommon&) {
      return make(NoOptions{}, eula_default, [] {
        return sets_with({{ArtifactSetName::PaleFlame, "avg_level", 2.0}, {ArtifactSetName::PaleFlame, "full_rate", 1.0}});
      });
    }});

}  // namespace

}  // namespace zelo
