// Varesa's objective: a Fiery Passion rotation: her skill's rush, three low
// plunges, her burst's kick and Volcano Kablam.
#include "core/characters/electro/objective_kit.h"
#include "core/characters/electro/varesa_tables.h"

namespace zelo {

namespace {

using namespace objective;

double varesa_default(const NoOptions&, SimpleGraph& g, const TargetFunctionContext& ctx) {
  using namespace varesa;
  const auto e = [&](int index) { return entry(g, ctx, index).normal.expectation; };
  return e(PassionE1) + 3.0 * e(PassionPlunging2) + e(PassionQ1) + e(Q2);
}

const bool registered = register_target_function(
    TargetFunctionName::VaresaDefault, {[](const OptionValues&, const CharacterCommon&, const WeaponCommon&) {
      return make(NoOptions{}, varesa_default, [] {
        return sets_with({{ArtifactSetName::ObsidianCodex, "set2_rate", 1.0},
                          {ArtifactSetName::ObsidianCodex, "set4_rate", 1.0},
                          {ArtifactSetName::LongNightsOath, "level", 5.0}});
      });
    }});

}  // namespace

}  // namespace zelo
