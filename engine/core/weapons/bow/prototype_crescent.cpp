// Prototype Crescent: ATK after a weak-point hit (`rate`).
#include "core/weapons/common/families.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 36%
// clang-format off
constexpr double kRefinements[5][1] = {
    {0.36},
    {0.45},
    {0.54},
    {0.63},
    {0.72},
};
// clang-format on
// refinements:end

const bool registered = register_passive(WeaponName::PrototypeCrescent, kRefinements, families::atk_rate);

}  // namespace
}  // namespace zelo::weapons
