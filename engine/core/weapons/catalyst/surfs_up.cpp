// Surf's Up: HP up; normal attack bonus per Scorching Summer stack.
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 20%; {1} 12%
// clang-format off
constexpr double kRefinements[5][2] = {
    {0.2, 0.12},
    {0.25, 0.15},
    {0.3, 0.18},
    {0.35, 0.21},
    {0.4, 0.24},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  p.hp(p.v(0));
  p.add(A::BonusNormalAttack, p.v(1) * p.number("stack"));
}

const bool registered = register_passive(WeaponName::SurfsUp, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
