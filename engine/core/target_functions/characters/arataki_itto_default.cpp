// Arataki Itto's objective: an Arataki Kesagiri chain in Raging Oni King, four
// combo slashes and the final slash.
#include "core/characters/anemo/objective_kit.h"

namespace zelo {

namespace {

using namespace kit;

struct Options {
  int combo, final_slash;
  ConfigValue skill;
};

double objective(const Options& o, SimpleGraph& g, const TargetFunctionContext& ctx) {
  return 4.0 * entry_hit(g, ctx, o.combo, o.skill).normal.expectation +
         entry_hit(g, ctx, o.final_slash, o.skill).normal.expectation;
}

ArtifactEffectConfig sets() { return sets_with({{ArtifactSetName::HuskOfOpulentDreams, "level", {4.0}}}); }

const bool registered = register_target_function(
    TargetFunctionName::AratakiIttoDefault, {[](const OptionValues&, const CharacterCommon& c, const WeaponCommon&) {
      return make_objective(Options{entry_index(c, "KesagiriCombo"), entry_index(c, "KesagiriFinal"),
                                    skill_options(c, {{"after_q", 1.0}})},
                            objective, sets);
    }});

}  // namespace

}  // namespace zelo
