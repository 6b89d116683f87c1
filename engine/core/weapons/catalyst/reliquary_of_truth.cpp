// Reliquary of Truth: crit rate; Secret of Lies mastery after the skill (`rate1`); Moon of Truth crit
// damage after dealing Lunar-Bloom damage (`rate2`); both at once raise both by half.
#include <algorithm>

#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 8%; {1} 80; {2} 24%
// clang-format off
constexpr double kRefinements[5][3] = {
    {0.08, 80, 0.24},
    {0.1, 100, 0.3},
    {0.12, 120, 0.36},
    {0.14, 140, 0.42},
    {0.16, 160, 0.48},
};
// clang-format on
// refinements:end

// Both effects at once are 50 % stronger.
constexpr double kTogether = 0.5;

void passive(PassiveBuilder& p) {
  p.add(A::CriticalBase, p.v(0));
  const double lies = p.number("rate1"), moon = p.number("rate2");
  // The shorter window is taken to lie within the longer one (Lunar-Bloom hits
  // follow the skill that gives Secret of Lies), so both are active for the shorter.
  const double both = std::min(lies, moon);
  p.add(A::ElementalMastery, p.v(1) * (lies + kTogether * both));
  p.add(A::CriticalDamageBase, p.v(2) * (moon + kTogether * both));
}

const bool registered = register_passive(WeaponName::ReliquaryOfTruth, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
