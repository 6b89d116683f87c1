// Prototype Rancour: ATK and DEF per stack.
#include "core/weapons/common/families.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 4%
// clang-format off
constexpr double kRefinements[5][1] = {
    {0.04},
    {0.05},
    {0.06},
    {0.07},
    {0.08},
};
// clang-format on
// refinements:end

const bool registered = register_passive(WeaponName::PrototypeRancour, kRefinements, families::atk_def_stack);

}  // namespace
}  // namespace zelo::weapons
