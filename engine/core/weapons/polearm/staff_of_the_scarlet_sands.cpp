// Staff of the Scarlet Sands: flat ATK from elemental mastery, more per Dream stack.
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 52%; {1} 28%
// clang-format off
constexpr double kRefinements[5][2] = {
    {0.52, 0.28},
    {0.65, 0.35},
    {0.78, 0.42},
    {0.91, 0.49},
    {1.04, 0.56},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) { p.convert(A::ElementalMastery, {A::ATKFixed}, p.v(0) + p.v(1) * p.number("stack")); }

const bool registered = register_passive(WeaponName::StaffOfTheScarletSands, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
