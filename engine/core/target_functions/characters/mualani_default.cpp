// Mualani's objective: Sharky's Surging Bite, mixed with its vaporized form.
#include "core/characters/hydro/mualani_tables.h"
#include "core/target_functions/characters/pyro_hydro_objective.h"

namespace zelo {

namespace {

struct Options {
  double vaporize;
};

double mualani_default(const Options& o, SimpleGraph& g, const TargetFunctionContext& ctx) {
  // Built once and passed by const reference on every call, so scoring many builds does not
  // construct an empty option record each time.
  static const OptionValues none;
  const DamageOutput bite = objective::entry(CharacterName::Mualani, mualani::Id::A_Stack4, none, g, ctx);
  // With a rate of 0.6 this gives 0.4 of the plain expectation plus 0.6 of the vaporized one; the
  // second rate, melt, stays 0.
  return objective::mix(bite, {o.vaporize, 0.0});
}

const bool registered = register_target_function(
    TargetFunctionName::MualaniDefault,
    {[](const OptionValues& o, const CharacterCommon&, const WeaponCommon&) -> std::unique_ptr<TargetFunction> {
      // Both rates survive although their set is listed twice, because sets_with clears the named
      // sets before it writes any value.
      return objective::make(Options{o.number("vaporize_rate")}, mualani_default, [] {
        return objective::sets_with(
            {{ArtifactSetName::ObsidianCodex, "set2_rate", 1}, {ArtifactSetName::ObsidianCodex, "set4_rate", 1}});
      });
    }});

}  // namespace

}  // namespace zelo
