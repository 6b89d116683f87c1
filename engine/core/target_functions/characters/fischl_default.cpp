// Fischl's objective: Oz's attack, aggravated.
#include "core/characters/electro/fischl_tables.h"
#include "core/characters/electro/objective_kit.h"

namespace zelo {

namespace {

using namespace objective;

double fischl_default(const NoOptions&, SimpleGraph& g, const TargetFunctionContext& ctx) {
  const DamageOutput oz =
      atk_hit(g, ctx, rows::value(fischl::kSkillP1, ctx.character), Element::Electro, SkillType::ElementalSkill);
  // Returns the aggravated expectation alone, so the score assumes that every hit triggers the
  // reaction; there is no rate option to mix in plain hits. The hit must stay Electro, because
  // Aggravate is an Electro reaction and its result must be present here.
  return oz.aggravate->expectation;
}

const bool registered = register_target_function(
    TargetFunctionName::FischlDefault, {[](const OptionValues&, const CharacterCommon&, const WeaponCommon&) {
      return make(NoOptions{}, fischl_default, [] {
        return sets_with({{ArtifactSetName::GoldenTroupe, "rate", 1.0}, {ArtifactSetName::Thundersoother, "rate", 1.0}});
      });
    }});

}  // namespace

}  // namespace zelo
