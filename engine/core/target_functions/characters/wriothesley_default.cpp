// Wriothesley's objective: a normal combo in Chilling Penalty and
// `punch_ratio` Rebuke: Vaulting Fists, each hit melted at `melt_rate`.
#include "core/characters/cryo/wriothesley_tables.h"
#include "core/characters/electro/objective_kit.h"

namespace zelo {

namespace {

using namespace objective;

struct Options {
  double punch_ratio, melt;
  ConfigValue penalty;
};

Options wriothesley_options(const OptionValues& o) {
  Options v{o.number("punch_ratio"), o.number("melt_rate"), {}};
  v.penalty.variant = "Wriothesley";
  v.penalty.values.set("under_chilling_penalty", {1.0});
  return v;
}

double wriothesley_default(const Options& o, SimpleGraph& g, const TargetFunctionContext& ctx) {
  using namespace wriothesley;
  const auto mix = [&](int index) { return melt_mix(entry(g, ctx, index, o.penalty), o.melt); };
  // The fourth hit's entry is half of its two parts.
  const double combo = mix(Normal1) + mix(Normal2) + mix(Normal3) + 2.0 * mix(Normal4Div2) + mix(Normal5);
  return combo + o.punch_ratio * mix(ChargedTalent1);
}

const bool registered = register_target_function(
    TargetFunctionName::WriothesleyDefault, {[](const OptionValues& o, const CharacterCommon&, const WeaponCommon&) {
      return make(wriothesley_options(o), wriothesley_default,
                  [] { return sets_with({{ArtifactSetName::MarechausseeHunter, "stack", 3.0}}); });
    }});

}  // namespace

}  // namespace zelo
