// Beacon of the Reed Sea: ATK after a skill hit (`rate_atk`) and after taking damage (`rate_hp`); HP up while
// unshielded.
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 20%; {1} 20%; {2} 32%
// clang-format off
constexpr double kRefinements[5][3] = {
    {0.2, 0.2, 0.32},
    {0.25, 0.25, 0.4},
    {0.3, 0.3, 0.48},
    {0.35, 0.35, 0.56},
    {0.4, 0.4, 0.64},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  p.atk(p.v(0) * p.number("rate_atk") + p.v(1) * p.number("rate_hp"));
  // No option says when the wearer is shielded: the HP bonus counts as held.
  p.hp(p.v(2));
}

const bool registered = register_passive(WeaponName::BeaconOfTheReedSea, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
