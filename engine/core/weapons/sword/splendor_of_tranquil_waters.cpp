// Splendor of Tranquil Waters: elemental skill bonus per own-HP stack, max HP per party-HP stack.
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 8%; {1} 14%
// clang-format off
constexpr double kRefinements[5][2] = {
    {0.08, 0.14},
    {0.1, 0.175},
    {0.12, 0.21},
    {0.14, 0.245},
    {0.16, 0.28},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  p.add(A::BonusElementalSkill, p.v(0) * p.number("stack1"));
  p.hp(p.v(1) * p.number("stack2"));
}

const bool registered = register_passive(WeaponName::SplendorOfTranquilWaters, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
