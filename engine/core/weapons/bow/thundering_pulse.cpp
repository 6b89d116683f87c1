// Thundering Pulse: ATK up; normal attack bonus by Thunder Emblem stacks.
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 20%; {1} 12/24/40%
// clang-format off
constexpr double kRefinements[5][4] = {
    {0.2, 0.12, 0.24, 0.4},
    {0.25, 0.15, 0.3, 0.5},
    {0.3, 0.18, 0.36, 0.6},
    {0.35, 0.21, 0.42, 0.7},
    {0.4, 0.24, 0.48, 0.8},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  p.atk(p.v(0));
  p.add(A::BonusNormalAttack, stack_table({p.v(1), p.v(2), p.v(3)}, p.count("stack", 3)));
}

const bool registered = register_passive(WeaponName::ThunderingPulse, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
