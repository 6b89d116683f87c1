// Amenoma Kageuchi: restores energy, which no attribute holds.
#include "core/weapons/common/families.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 6
// clang-format off
constexpr double kRefinements[5][1] = {
    {6},
    {7.5},
    {9},
    {10.5},
    {12},
};
// clang-format on
// refinements:end

const bool registered = register_passive(WeaponName::AmenomaKageuchi, kRefinements, families::none);

}  // namespace
}  // namespace zelo::weapons
