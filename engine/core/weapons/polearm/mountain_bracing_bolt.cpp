// Mountain-Bracing Bolt: elemental skill bonus, more after other members' skills (`rate`).
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 12%; {1} 12%
// clang-format off
constexpr double kRefinements[5][2] = {
    {0.12, 0.12},
    {0.15, 0.15},
    {0.18, 0.18},
    {0.21, 0.21},
    {0.24, 0.24},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) { p.add(A::BonusElementalSkill, p.v(0) + p.v(1) * p.number("rate")); }

const bool registered = register_passive(WeaponName::MountainBracingBolt, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
