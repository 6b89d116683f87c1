// Skyrider Greatsword: ATK per stack.
#include "core/weapons/common/families.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 6%
// clang-format off
constexpr double kRefinements[5][1] = {
    {0.06},
    {0.07},
    {0.08},
    {0.09},
    {0.1},
};
// clang-format on
// refinements:end

const bool registered = register_passive(WeaponName::SkyriderGreatsword, kRefinements, families::atk_stack);

}  // namespace
}  // namespace zelo::weapons
