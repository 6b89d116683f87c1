// Columbina's objective, one rotation: her skill and burst, `interferences`
// Gravity Interferences of the reaction that accrues the most Gravity
// (option gravity: 0 Lunar-Charged, 1 Lunar-Bloom with its five hits,
// 2 Lunar-Crystallize), one more from her skill at C1, and in a Lunar-Bloom
// party `moondews` Moondew Cleanses of three hits each (they spend the
// Verdant Dew that Lunar-Bloom makes).
#include "core/characters/hydro/columbina.h"
#include "core/characters/hydro/columbina_tables.h"
#include "core/target_functions/characters/pyro_hydro_objective.h"

namespace zelo {

namespace {

using columbina::Gravity;
using columbina::Id;

struct Options {
  Gravity gravity;
  double interferences, moondews;
};

double columbina_default(const Options& o, SimpleGraph& g, const TargetFunctionContext& ctx) {
  static const OptionValues none;
  const auto e = [&](Id id) {
    return objective::entry(CharacterName::Columbina, id, none, g, ctx).normal.expectation;
  };
  const double interference = o.gravity == Gravity::LunarBloom         ? 5.0 * e(Id::EInterferenceBloom)
                              : o.gravity == Gravity::LunarCrystallize ? e(Id::EInterferenceCrystallize)
                                                                       : e(Id::EInterferenceCharged);
  const double count = o.interferences + (ctx.character.constellation >= 1 ? 1.0 : 0.0);
  double v = e(Id::E1) + e(Id::Q1) + count * interference;
  if (o.gravity == Gravity::LunarBloom) v += o.moondews * 3.0 * e(Id::ChargedMoondew);
  return v;
}

const bool registered = register_target_function(
    TargetFunctionName::ColumbinaDefault,
    {[](const OptionValues& o, const CharacterCommon&, const WeaponCommon&) -> std::unique_ptr<TargetFunction> {
      const Options opts{columbina::gravity_of(o.integer("gravity")), o.number("interferences", 3),
                         o.number("moondews", 3)};
      return objective::make(opts, columbina_default,
                             [] { return objective::sets_with({{ArtifactSetName::TenacityOfTheMillelith, "rate", 1}}); });
    }});

}  // namespace

}  // namespace zelo
