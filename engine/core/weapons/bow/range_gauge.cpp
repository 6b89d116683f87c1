// Range Gauge: ATK and all elemental bonus per Unity's Symbol consumed.
#include "core/weapons/common/families.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 3%; {1} 7%
// clang-format off
constexpr double kRefinements[5][2] = {
    {0.03, 0.07},
    {0.04, 0.085},
    {0.05, 0.1},
    {0.06, 0.115},
    {0.07, 0.13},
};
// clang-format on
// refinements:end

const bool registered = register_passive(WeaponName::RangeGauge, kRefinements, families::unity);

}  // namespace
}  // namespace zelo::weapons
