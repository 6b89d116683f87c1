// Black Tassel: damage bonus against slimes (`rate`).
#include "core/weapons/common/families.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 40%
// clang-format off
constexpr double kRefinements[5][1] = {
    {0.4},
    {0.5},
    {0.6},
    {0.7},
    {0.8},
};
// clang-format on
// refinements:end

const bool registered = register_passive(WeaponName::BlackTassel, kRefinements, families::bonus_rate);

}  // namespace
}  // namespace zelo::weapons
