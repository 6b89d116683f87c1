// Compound Bow: ATK per stack (the attack speed is not modelled).
#include "core/weapons/common/families.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 4%; {1} 1.2%
// clang-format off
constexpr double kRefinements[5][2] = {
    {0.04, 0.012},
    {0.05, 0.015},
    {0.06, 0.018},
    {0.07, 0.021},
    {0.08, 0.024},
};
// clang-format on
// refinements:end

const bool registered = register_passive(WeaponName::CompoundBow, kRefinements, families::atk_stack);

}  // namespace
}  // namespace zelo::weapons
