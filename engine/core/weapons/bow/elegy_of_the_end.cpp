// Elegy for the End: elemental mastery, and the wearer's share of the Farewell Song (`rate`); the party's is the
// ElegyOfTheEnd buff.
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 60; {1} 100; {2} 20%
// clang-format off
constexpr double kRefinements[5][3] = {
    {60, 100, 0.2},
    {75, 125, 0.25},
    {90, 150, 0.3},
    {105, 175, 0.35},
    {120, 200, 0.4},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  const double rate = p.number("rate");
  p.add(A::ElementalMastery, p.v(0) + p.v(1) * rate);
  p.atk(p.v(2) * rate);
}

const bool registered = register_passive(WeaponName::ElegyOfTheEnd, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
