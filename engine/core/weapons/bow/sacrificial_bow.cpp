// Sacrificial Bow: resets the skill's cooldown, which no attribute holds.
#include "core/weapons/common/families.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 40%; {1} 30
// clang-format off
constexpr double kRefinements[5][2] = {
    {0.4, 30},
    {0.5, 26},
    {0.6, 22},
    {0.7, 19},
    {0.8, 16},
};
// clang-format on
// refinements:end

const bool registered = register_passive(WeaponName::SacrificialBow, kRefinements, families::none);

}  // namespace
}  // namespace zelo::weapons
