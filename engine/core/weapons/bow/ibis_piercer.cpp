// Ibis Piercer: elemental mastery per charged-hit stack.
#include "core/weapons/common/families.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 40
// clang-format off
constexpr double kRefinements[5][1] = {
    {40},
    {50},
    {60},
    {70},
    {80},
};
// clang-format on
// refinements:end

const bool registered = register_passive(WeaponName::IbisPiercer, kRefinements, families::em_stack);

}  // namespace
}  // namespace zelo::weapons
