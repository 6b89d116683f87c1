// Fruit of Fulfillment: elemental mastery per Wax and Wane stack, each costing 5 % ATK.
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 24
// clang-format off
constexpr double kRefinements[5][1] = {
    {24},
    {27},
    {30},
    {33},
    {36},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  const double stack = p.number("stack");
  p.add(A::ElementalMastery, p.v(0) * stack);
  p.atk(-0.05 * stack);
}

const bool registered = register_passive(WeaponName::FruitOfFulfillment, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
