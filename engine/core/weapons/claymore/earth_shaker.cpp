// Earth Shaker: elemental skill bonus after a Pyro reaction in the party (`rate`).
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 16%
// clang-format off
constexpr double kRefinements[5][1] = {
    {0.16},
    {0.2},
    {0.24},
    {0.28},
    {0.32},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) { p.add(A::BonusElementalSkill, p.v(0) * p.number("rate")); }

const bool registered = register_passive(WeaponName::EarthShaker, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
