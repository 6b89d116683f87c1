// The Bell: damage bonus while shielded (`rate`); the shield itself deals no damage.
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 20%; {1} 45; {2} 12%
// clang-format off
constexpr double kRefinements[5][3] = {
    {0.2, 45, 0.12},
    {0.23, 45, 0.15},
    {0.26, 45, 0.18},
    {0.29, 45, 0.21},
    {0.32, 45, 0.24},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) { p.add(A::BonusBase, p.v(2) * p.number("rate")); }

const bool registered = register_passive(WeaponName::TheBell, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
