// Beidou's objective: her skill's counter at two hits taken, weighed by how
// close her recharge comes to 160 % (80 % of the value at 100 %).
#include <algorithm>

#include "core/characters/electro/beidou_tables.h"
#include "core/characters/electro/objective_kit.h"

namespace zelo {

namespace {

using namespace objective;

double beidou_default(const NoOptions&, SimpleGraph& g, const TargetFunctionContext& ctx) {
  const CharacterCommon& c = ctx.character;
  const double ratio = rows::value(beidou::kSkillP3, c) + 2.0 * rows::value(beidou::kSkillP4, c);
  const double e = atk_hit(g, ctx, ratio, Element::Electro, SkillType::ElementalSkill).normal.expectation;
  return e * std::min(0.8 + (g.get_value(AttributeName::Recharge) - 1.0) * 0.2 / 0.6, 1.0);
}

const bool registered = register_target_function(
    TargetFunctionName::BeidouDefault,
    {[](const OptionValues&, const CharacterCommon&, const WeaponCommon&) { return make(NoOptions{}, beidou_default); }});

}  // namespace

}  // namespace zelo
