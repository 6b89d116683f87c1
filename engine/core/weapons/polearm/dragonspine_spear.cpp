// Dragonspine Spear: normal and charged hits may drop an ATK-scaled icicle, averaged.
#include "core/weapons/common/families.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 60%; {1} 80%; {2} 200%
// clang-format off
constexpr double kRefinements[5][3] = {
    {0.6, 0.8, 2},
    {0.7, 0.95, 2.4},
    {0.8, 1.1, 2.8},
    {0.9, 1.25, 3.2},
    {1, 1.4, 3.6},
};
// clang-format on
// refinements:end

const bool registered = register_passive(WeaponName::DragonspineSpear, kRefinements, families::frostbearer);

}  // namespace
}  // namespace zelo::weapons
