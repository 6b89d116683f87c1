// Fading Twilight: damage bonus of the current state.
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 6%/10%/14%
// clang-format off
constexpr double kRefinements[5][3] = {
    {0.06, 0.1, 0.14},
    {0.075, 0.125, 0.175},
    {0.09, 0.15, 0.21},
    {0.105, 0.175, 0.245},
    {0.12, 0.2, 0.28},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  // `state` picks Evengleam, Afterglow or Dawnblaze.
  p.add(A::BonusBase, p.v(static_cast<std::size_t>(p.count("state", 2))));
}

const bool registered = register_passive(WeaponName::FadingTwilight, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
