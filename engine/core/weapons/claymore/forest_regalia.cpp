// Forest Regalia: the Leaf of Consciousness's elemental mastery (`rate`).
#include "core/weapons/common/families.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 60
// clang-format off
constexpr double kRefinements[5][1] = {
    {60},
    {75},
    {90},
    {105},
    {120},
};
// clang-format on
// refinements:end

const bool registered = register_passive(WeaponName::ForestRegalia, kRefinements, families::em_rate);

}  // namespace
}  // namespace zelo::weapons
