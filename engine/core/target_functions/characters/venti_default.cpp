// Venti's objective: his burst's tick and two Swirls at swirl_rate, more with
// Viridescent Venerer.
#include "core/characters/anemo/objective_kit.h"
#include "core/characters/anemo/venti.h"

namespace zelo {

namespace {

using namespace kit;

// The option object is the bare swirl rate, so no struct is needed. The burst hit is built from
// its own multiplier row at the character's level.
double objective(const double& swirl_rate, SimpleGraph& g, const TargetFunctionContext& ctx) {
  const CharacterCommon& c = ctx.character;
  SimpleDamageBuilder b;
  b.add_atk_ratio(rows::kMultiplierLabel, rows::value(venti::kBurstP1, c));
  const double q = hit(b, g, ctx, Element::Anemo, SkillType::ElementalBurst, c.level).normal.expectation;
  const double w = swirl_rate * swirl_estimate(g, c.level);
  // The four-piece factor multiplies the whole sum, the burst tick as well as the Swirls. With
  // swirl_rate 0.5 the two Swirls count as one estimate w0, giving 1.278 * (q + w0) with the set
  // and q + w0 without it.
  const double vv = count_set_pieces(ctx.artifacts, ArtifactSetName::ViridescentVenerer) >= 4 ? 1.278 : 1.0;
  return vv * (q + 2.0 * w);
}

const bool registered = register_target_function(
    TargetFunctionName::VentiDefault, {[](const OptionValues& o, const CharacterCommon&, const WeaponCommon&) {
      return make_objective(o.number("swirl_rate"), objective);
    }});

}  // namespace

}  // namespace zelo
