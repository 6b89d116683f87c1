// Portable Power Saw: elemental mastery per Stoic's Symbol consumed.
#include "core/weapons/common/families.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 40; {1} 2
// clang-format off
constexpr double kRefinements[5][2] = {
    {40, 2},
    {50, 2.5},
    {60, 3},
    {70, 3.5},
    {80, 4},
};
// clang-format on
// refinements:end

const bool registered = register_passive(WeaponName::PortablePowerSaw, kRefinements, families::em_stack);

}  // namespace
}  // namespace zelo::weapons
