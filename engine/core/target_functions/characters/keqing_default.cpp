// Keqing's objective: a rotation with her blade infused (two normal combos
// and charged attacks, her skill's stiletto and slash, her whole burst), each
// hit aggravated at `aggravate_rate`.
#include <algorithm>

#include "core/characters/electro/keqing_tables.h"
#include "core/characters/electro/objective_kit.h"

namespace zelo {

namespace {

using namespace objective;

struct Options {
  double aggravate;
  ConfigValue infused;
};

Options keqing_options(double aggravate) {
  Options o{std::clamp(aggravate, 0.0, 1.0), {}};
  o.infused.variant = "Keqing";
  o.infused.values.set("after_e", {1.0});
  return o;
}

double keqing_default(const Options& o, SimpleGraph& g, const TargetFunctionContext& ctx) {
  const auto mix = [&](int index) { return aggravate_mix(entry(g, ctx, index, o.infused), o.aggravate); };
  using namespace keqing;
  double normals = 0;
  for (int i : {Normal1, Normal2, Normal3, Normal41, Normal42, Normal5}) normals += mix(i);
  const double charged = mix(Charged11) + mix(Charged12);
  const double burst = mix(Q1) + 8.0 * mix(Q2) + mix(Q3);
  return 2.0 * normals + 2.0 * charged + mix(E1) + mix(E2) + burst;
}

const bool registered = register_target_function(
    TargetFunctionName::KeqingDefault, {[](const OptionValues& o, const CharacterCommon&, const WeaponCommon&) {
      return make(keqing_options(o.number("aggravate_rate")), keqing_default,
                  [] { return sets_with({{ArtifactSetName::Thundersoother, "rate", 1.0}}); });
    }});

}  // namespace

}  // namespace zelo
