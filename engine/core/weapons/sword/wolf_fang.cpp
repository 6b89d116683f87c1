// Wolf-Fang: skill and burst damage bonus, and their crit rate per stack.
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 16%; {1} 2%; {2} 2%
// clang-format off
constexpr double kRefinements[5][3] = {
    {0.16, 0.02, 0.02},
    {0.2, 0.025, 0.025},
    {0.24, 0.03, 0.03},
    {0.28, 0.035, 0.035},
    {0.32, 0.04, 0.04},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  p.add({A::BonusElementalSkill, A::BonusElementalBurst}, p.v(0));
  p.add(A::CriticalElementalSkill, p.v(1) * p.number("e_stack"));
  p.add(A::CriticalElementalBurst, p.v(2) * p.number("q_stack"));
}

const bool registered = register_passive(WeaponName::WolfFang, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
