// Dialogues of the Desert Sages: restores energy when healing, which no attribute holds.
#include "core/weapons/common/families.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 8
// clang-format off
constexpr double kRefinements[5][1] = {
    {8},
    {10},
    {12},
    {14},
    {16},
};
// clang-format on
// refinements:end

const bool registered = register_passive(WeaponName::DialoguesOfTheDesertSages, kRefinements, families::none);

}  // namespace
}  // namespace zelo::weapons
