// Prototype Amber: restores energy and heals the party, which is no damage.
#include "core/weapons/common/families.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 4; {1} 4%
// clang-format off
constexpr double kRefinements[5][2] = {
    {4, 0.04},
    {4.5, 0.045},
    {5, 0.05},
    {5.5, 0.055},
    {6, 0.06},
};
// clang-format on
// refinements:end

const bool registered = register_passive(WeaponName::PrototypeAmber, kRefinements, families::none);

}  // namespace
}  // namespace zelo::weapons
