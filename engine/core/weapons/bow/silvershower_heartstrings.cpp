// Silvershower Heartstrings: max HP by Remedy stacks; burst crit rate at three stacks (`stack3_rate`).
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 12%/24%/40%; {1} 28%
// clang-format off
constexpr double kRefinements[5][4] = {
    {0.12, 0.24, 0.4, 0.28},
    {0.15, 0.3, 0.5, 0.35},
    {0.18, 0.36, 0.6, 0.42},
    {0.21, 0.42, 0.7, 0.49},
    {0.24, 0.48, 0.8, 0.56},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  p.hp(stack_table({p.v(0), p.v(1), p.v(2)}, p.number("stack")));
  p.add(A::CriticalElementalBurst, p.v(3) * p.number("stack3_rate"));
}

const bool registered = register_passive(WeaponName::SilvershowerHeartstrings, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
