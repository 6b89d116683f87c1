// Sharpshooter's Oath: damage bonus against weak points (`rate`).
#include "core/weapons/common/families.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 24%
// clang-format off
constexpr double kRefinements[5][1] = {
    {0.24},
    {0.3},
    {0.36},
    {0.42},
    {0.48},
};
// clang-format on
// refinements:end

const bool registered = register_passive(WeaponName::SharpshootersOath, kRefinements, families::bonus_rate);

}  // namespace
}  // namespace zelo::weapons
