// Twin Nephrite: ATK after defeating an opponent (`rate`).
#include "core/weapons/common/families.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 12%
// clang-format off
constexpr double kRefinements[5][1] = {
    {0.12},
    {0.14},
    {0.16},
    {0.18},
    {0.2},
};
// clang-format on
// refinements:end

const bool registered = register_passive(WeaponName::TwinNephrite, kRefinements, families::atk_rate);

}  // namespace
}  // namespace zelo::weapons
