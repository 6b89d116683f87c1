// Recurve Bow: heals on defeating opponents, which is no damage.
#include "core/weapons/common/families.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 8%
// clang-format off
constexpr double kRefinements[5][1] = {
    {0.08},
    {0.1},
    {0.12},
    {0.14},
    {0.16},
};
// clang-format on
// refinements:end

const bool registered = register_passive(WeaponName::RecurveBow, kRefinements, families::none);

}  // namespace
}  // namespace zelo::weapons
