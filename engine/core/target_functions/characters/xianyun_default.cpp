// Xianyun's objective: the plunge damage her Starwicker's eight Adeptal
// Assistance stacks hand to the party (second passive, from her ATK), plus
// her own Driftcloud Wave after three Skyladders.
#include "core/characters/anemo/objective_kit.h"
#include "core/characters/anemo/xianyun.h"

namespace zelo {

namespace {

using namespace kit;

constexpr double kAssistanceStacks = 8.0;

double objective(const int& wave, SimpleGraph& g, const TargetFunctionContext& ctx) {
  const double assistance =
      xianyun::adeptal_assistance(g.get_value(AttributeName::ATK), ctx.character.constellation >= 2);
  return kAssistanceStacks * assistance + entry_hit(g, ctx, wave).normal.expectation;
}

// Noblesse Oblige after her own burst.
ArtifactEffectConfig sets() { return sets_with({{ArtifactSetName::NoblesseOblige, "rate", {1.0}}}); }

const bool registered = register_target_function(
    TargetFunctionName::XianyunDefault, {[](const OptionValues&, const CharacterCommon& c, const WeaponCommon&) {
      return make_objective(entry_index(c, "E4"), objective, sets);
    }});

}  // namespace

}  // namespace zelo
