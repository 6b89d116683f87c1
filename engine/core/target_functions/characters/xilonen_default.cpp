// Xilonen's objective: the continuous heal of her burst, which scales on her
// DEF like her fourth constellation's party damage.
#include "core/characters/anemo/objective_kit.h"

namespace zelo {

namespace {

using namespace kit;

double objective(const int& heal_entry, SimpleGraph& g, const TargetFunctionContext& ctx) {
  return entry_hit(g, ctx, heal_entry).normal.expectation;
}

// Scroll of the Hero of Cinder City for Geo after her Nightsoul Burst.
ArtifactEffectConfig sets() {
  std::vector<double> geo(8, 0.0);
  geo[5] = 1.0;  // flags in the order Pyro, Electro, Dendro, Cryo, Anemo, Geo, Hydro, Physical
  return sets_with({{ArtifactSetName::ScrollOfTheHeroOfCinderCity, "elements", geo},
                    {ArtifactSetName::ScrollOfTheHeroOfCinderCity, "rate1", {1.0}},
                    {ArtifactSetName::ScrollOfTheHeroOfCinderCity, "rate2", {1.0}}});
}

const bool registered = register_target_function(
    TargetFunctionName::XilonenDefault, {[](const OptionValues&, const CharacterCommon& c, const WeaponCommon&) {
      return make_objective(entry_index(c, "QHeal"), objective, sets);
    }});

}  // namespace

}  // namespace zelo
