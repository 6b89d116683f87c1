// Favonius Warbow: crits generate energy, which no attribute holds.
#include "core/weapons/common/families.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 60%; {1} 12
// clang-format off
constexpr double kRefinements[5][2] = {
    {0.6, 12},
    {0.7, 10.5},
    {0.8, 9},
    {0.9, 7.5},
    {1, 6},
};
// clang-format on
// refinements:end

const bool registered = register_passive(WeaponName::FavoniusWarbow, kRefinements, families::none);

}  // namespace
}  // namespace zelo::weapons
