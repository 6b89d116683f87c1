// Kujou Sara's objectives. KujouSaraDamage: one Titanbreaker hit of her burst
// (its recharge option is accepted and unused). KujouSaraDefault: her whole
// burst (Titanbreaker and four Stormclusters), counted in full once her
// recharge reaches 180 %, where her buff is kept up.
#include <algorithm>

#include "core/characters/electro/kujou_sara_tables.h"
#include "core/characters/electro/objective_kit.h"

namespace zelo {

namespace {

using namespace objective;

ArtifactEffectConfig sara_sets() { return sets_with({{ArtifactSetName::NoblesseOblige, "rate", 1.0}}); }

double titanbreaker(SimpleGraph& g, const TargetFunctionContext& ctx) {
  return atk_hit(g, ctx, rows::value(kujou_sara::kBurstP1, ctx.character), Element::Electro,
                 SkillType::ElementalBurst)
      .normal.expectation;
}

double sara_damage(const NoOptions&, SimpleGraph& g, const TargetFunctionContext& ctx) { return titanbreaker(g, ctx); }

double sara_default(const NoOptions&, SimpleGraph& g, const TargetFunctionContext& ctx) {
  const double cluster = atk_hit(g, ctx, rows::value(kujou_sara::kBurstP2, ctx.character), Element::Electro,
                                 SkillType::ElementalBurst)
                             .normal.expectation;
  return std::min(g.get_value(AttributeName::Recharge), 1.8) * (titanbreaker(g, ctx) + 4.0 * cluster);
}

const bool registered =
    register_target_function(TargetFunctionName::KujouSaraDamage,
                             {[](const OptionValues&, const CharacterCommon&, const WeaponCommon&) {
                               return make(NoOptions{}, sara_damage, sara_sets);
                             }}) &&
    register_target_function(TargetFunctionName::KujouSaraDefault,
                             {[](const OptionValues&, const CharacterCommon&, const WeaponCommon&) {
                               return make(NoOptions{}, sara_default, sara_sets);
                             }});

}  // namespace

}  // namespace zelo
