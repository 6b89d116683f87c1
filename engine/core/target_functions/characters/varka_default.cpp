// Varka's objective: one Sturm und Drang with two five-hit combos, two Four
// Winds' Ascensions and one Azure Devour, and his burst, in the usual party:
// an element his claymores take and two members of one element, so that his
// Sturm und Drang hits deal 140% of their damage.
#include "core/characters/anemo/objective_kit.h"

namespace zelo {

namespace {

using namespace kit;

struct Options {
  int first_storm_normal, last_storm_normal, four_winds, azure_devour, burst;
  ConfigValue skill;
};

double objective(const Options& o, SimpleGraph& g, const TargetFunctionContext& ctx) {
  const auto e = [&](int index) { return entry_hit(g, ctx, index, o.skill).normal.expectation; };
  double combo = 0;
  for (int i = o.first_storm_normal; i <= o.last_storm_normal; ++i) combo += e(i);
  const double ascension = e(o.four_winds) + e(o.four_winds + 1);
  const double devour = e(o.azure_devour) + e(o.azure_devour + 1);
  return 2.0 * combo + 2.0 * ascension + devour + e(o.burst) + e(o.burst + 1);
}

const bool registered = register_target_function(
    TargetFunctionName::VarkaDefault, {[](const OptionValues&, const CharacterCommon& c, const WeaponCommon&) {
      return make_objective(Options{entry_index(c, "SNormal1"), entry_index(c, "SNormal52"),
                                    entry_index(c, "FourWinds1"), entry_index(c, "AzureDevour1"),
                                    entry_index(c, "Q1"), skill_options(c, {{"talent1_party", 1.0}})},
                            objective);
    }});

}  // namespace

}  // namespace zelo
