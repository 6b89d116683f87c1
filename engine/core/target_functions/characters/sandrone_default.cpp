// Sandrone's objective: her burst (three bombardments and the Ray), two
// skills of two Prism Shots, two sweeping fires and six condensed beams of a
// charged attack, with her fourth constellation's cannon every four seconds
// (three) and, at the sixth, four cluster hits on each beam after the third.
// In Radiance: Stellar-Conduct (option radiance, on by default) the Ray, the
// second Prism Shots, the beams and the cluster hits are her Stellar-Conduct
// versions, with Decoding Power above 50, ten Refined Tactics stacks and three
// beams for her second constellation.
#include "core/characters/cryo/sandrone_tables.h"
#include "core/characters/electro/objective_kit.h"

namespace zelo {

namespace {

using namespace objective;
using namespace sandrone;

struct Options {
  bool radiance;
  ConfigValue skill;
};

double sandrone_default(const Options& o, SimpleGraph& g, const TargetFunctionContext& ctx) {
  const auto e = [&](int index) { return entry(g, ctx, index, o.skill).normal.expectation; };
  const int constellation = ctx.character.constellation;
  const double burst = 3.0 * e(Q1) + e(o.radiance ? Q2Stellar : Q2);
  const double skill = 2.0 * (e(E1) + e(o.radiance ? E1Stellar : E1));
  const double charged = 2.0 * e(Charged1) + 6.0 * e(o.radiance ? Charged2Stellar : Charged2);
  const double cannon = o.radiance && constellation >= 4 ? 3.0 * e(CannonC4) : 0.0;
  const double cluster = constellation >= 6 ? 12.0 * e(o.radiance ? ClusterStellarC6 : ClusterC6) : 0.0;
  return burst + skill + charged + cannon + cluster;
}

Options sandrone_options(const OptionValues& config) {
  Options o{config.flag("radiance"), {}};
  o.skill.variant = "Sandrone";
  o.skill.values.set("decoding_above_50", {1.0});
  o.skill.values.set("refined_tactics", {10.0});
  o.skill.values.set("c2_stack", {3.0});
  return o;
}

const bool registered = register_target_function(
    TargetFunctionName::SandroneDefault, {[](const OptionValues& config, const CharacterCommon&, const WeaponCommon&) {
      return make(sandrone_options(config), sandrone_default);
    }});

}  // namespace

}  // namespace zelo
