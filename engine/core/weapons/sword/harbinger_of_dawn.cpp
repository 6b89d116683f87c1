// Harbinger of Dawn: crit rate while HP is above 90 % (`rate`).
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 14%
// clang-format off
constexpr double kRefinements[5][1] = {
    {0.14},
    {0.175},
    {0.21},
    {0.245},
    {0.28},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) { p.add(A::CriticalBase, p.v(0) * p.number("rate")); }

const bool registered = register_passive(WeaponName::HarbingerOfDawn, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
