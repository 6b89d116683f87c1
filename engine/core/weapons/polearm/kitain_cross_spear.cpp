// Kitain Cross Spear: elemental skill bonus (the energy exchange is not a stat).
#include "core/weapons/common/families.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 6%; {1} 3
// clang-format off
constexpr double kRefinements[5][2] = {
    {0.06, 3},
    {0.075, 3.5},
    {0.09, 4},
    {0.105, 4.5},
    {0.12, 5},
};
// clang-format on
// refinements:end

const bool registered = register_passive(WeaponName::KitainCrossSpear, kRefinements, families::skill_bonus);

}  // namespace
}  // namespace zelo::weapons
