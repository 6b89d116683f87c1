// Chongyun's objective: his skill (twice with his second passive's last
// blade) and the blades of his burst (three, four at constellation 6).
#include "core/characters/cryo/chongyun_tables.h"
#include "core/characters/electro/objective_kit.h"

namespace zelo {

namespace {

using namespace objective;

double chongyun_default(const NoOptions&, SimpleGraph& g, const TargetFunctionContext& ctx) {
  const CharacterCommon& c = ctx.character;
  const double skill = entry(g, ctx, chongyun::E1).normal.expectation;
  const double blade = entry(g, ctx, chongyun::Q1).normal.expectation;
  return skill * (c.has_talent2 ? 2.0 : 1.0) + blade * (c.constellation >= 6 ? 4.0 : 3.0);
}

const bool registered = register_target_function(
    TargetFunctionName::ChongyunDefault, {[](const OptionValues&, const CharacterCommon&, const WeaponCommon&) {
      return make(NoOptions{}, chongyun_default, [] {
        return sets_with(
            {{ArtifactSetName::NoblesseOblige, "rate", 1.0}, {ArtifactSetName::BlizzardStrayer, "critical_bonus", 0.2}});
      });
    }});

}  // namespace

}  // namespace zelo
