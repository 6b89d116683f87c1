// Tome of the Eternal Flow: HP up; charged attack bonus per HP-change stack.
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 16%; {1} 14%; {2} 8
// clang-format off
constexpr double kRefinements[5][3] = {
    {0.16, 0.14, 8},
    {0.2, 0.18, 9},
    {0.24, 0.22, 10},
    {0.28, 0.26, 11},
    {0.32, 0.3, 12},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  p.hp(p.v(0));
  p.add(A::BonusChargedAttack, p.v(1) * p.number("stack"));
}

const bool registered = register_passive(WeaponName::TomeOfTheEternalFlow, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
