// Clorinde's objective: a Night Vigil with eight Swift Hunt shots and three
// Impale the Night thrusts at full Bond of Life, and her burst.
#include "core/characters/electro/clorinde_tables.h"
#include "core/characters/electro/objective_kit.h"

namespace zelo {

namespace {

using namespace objective;

struct Options {
  ConfigValue bond;
};

Options clorinde_options() {
  Options o;
  o.bond.variant = "Clorinde";
  o.bond.values.set("bond_of_life", {1.0});
  return o;
}

double clorinde_default(const Options& o, SimpleGraph& g, const TargetFunctionContext& ctx) {
  using namespace clorinde;
  const auto e = [&](int index) { return entry(g, ctx, index, o.bond).normal.expectation; };
  return 8.0 * e(E11) + 3.0 * e(E23) + e(Q1);
}

const bool registered = register_target_function(
    TargetFunctionName::ClorindeDefault, {[](const OptionValues&, const CharacterCommon&, const WeaponCommon&) {
      return make(clorinde_options(), clorinde_default,
                  [] { return sets_with({{ArtifactSetName::FragmentOfHarmonicWhimsy, "level", 3.0}}); });
    }});

}  // namespace

}  // namespace zelo
