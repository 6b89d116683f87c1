// Snare Hook: elemental mastery for 12 s after a reaction (`rate`), more at Ascendant Gleam.
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 60; {1} 60
// clang-format off
constexpr double kRefinements[5][2] = {
    {60, 60},
    {75, 75},
    {90, 90},
    {105, 105},
    {120, 120},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  const bool ascendant = p.moonsign_at_least(Moonsign::AscendantGleam);
  p.add(A::ElementalMastery, (p.v(0) + (ascendant ? p.v(1) : 0.0)) * p.number("rate"));
}

const bool registered = register_passive(WeaponName::SnareHook, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
