// Blackcliff Warbow: ATK per defeated-opponent stack.
#include "core/weapons/common/families.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 12%
// clang-format off
constexpr double kRefinements[5][1] = {
    {0.12},
    {0.15},
    {0.18},
    {0.21},
    {0.24},
};
// clang-format on
// refinements:end

const bool registered = register_passive(WeaponName::BlackcliffWarbow, kRefinements, families::atk_stack);

}  // namespace
}  // namespace zelo::weapons
