// Vortex Vanquisher: shield strength, and ATK stacks doubled while shielded.
#include "core/weapons/common/families.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 20%; {1} 4%
// clang-format off
constexpr double kRefinements[5][2] = {
    {0.2, 0.04},
    {0.25, 0.05},
    {0.3, 0.06},
    {0.35, 0.07},
    {0.4, 0.08},
};
// clang-format on
// refinements:end

const bool registered = register_passive(WeaponName::VortexVanquisher, kRefinements, families::golden);

}  // namespace
}  // namespace zelo::weapons
