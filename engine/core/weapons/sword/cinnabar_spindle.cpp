// Cinnabar Spindle: elemental skill damage increased by a share of DEF (`rate`).
#include "core/weapons/common/passive_shapes.h"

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

void passive(PassiveBuilder& p) { p.convert(A::DEF, {A::ExtraDmgElementalSkill}, p.v(0) * p.number("rate")); }

const bool registered = register_passive(WeaponName::CinnabarSpindle, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
