// Lithic Spear: ATK and crit rate per party member from Liyue.
#include "core/weapons/common/families.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 7%; {1} 3%
// clang-format off
constexpr double kRefinements[5][2] = {
    {0.07, 0.03},
    {0.08, 0.04},
    {0.09, 0.05},
    {0.1, 0.06},
    {0.11, 0.07},
};
// clang-format on
// refinements:end

const bool registered = register_passive(WeaponName::LithicSpear, kRefinements, families::lithic);

}  // namespace
}  // namespace zelo::weapons
