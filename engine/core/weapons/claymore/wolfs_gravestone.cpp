// Wolf's Gravestone: ATK up, and the wearer's share of the hunt's party ATK (`rate`); the others get it through the
// WolfsGravestone buff.
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 20%; {1} 40%
// clang-format off
constexpr double kRefinements[5][2] = {
    {0.2, 0.4},
    {0.25, 0.5},
    {0.3, 0.6},
    {0.35, 0.7},
    {0.4, 0.8},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) { p.atk(p.v(0) + p.v(1) * p.number("rate")); }

const bool registered = register_passive(WeaponName::WolfsGravestone, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
