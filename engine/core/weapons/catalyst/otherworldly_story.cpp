// Otherworldly Story: heals on picking up particles, which is no damage.
#include "core/weapons/common/families.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 1%
// clang-format off
constexpr double kRefinements[5][1] = {
    {0.01},
    {0.0125},
    {0.015},
    {0.0175},
    {0.02},
};
// clang-format on
// refinements:end

const bool registered = register_passive(WeaponName::OtherworldlyStory, kRefinements, families::none);

}  // namespace
}  // namespace zelo::weapons
