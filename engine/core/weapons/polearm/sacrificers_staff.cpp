// Sacrificer's Staff: ATK and energy recharge per stack from skill hits (`stack`, at most 3).
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 8%; {1} 6%
// clang-format off
constexpr double kRefinements[5][2] = {
    {0.08, 0.06},
    {0.1, 0.075},
    {0.12, 0.09},
    {0.14, 0.105},
    {0.16, 0.12},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  const double stack = p.number("stack");
  p.atk(p.v(0) * stack);
  p.add(A::Recharge, p.v(1) * stack);
}

const bool registered = register_passive(WeaponName::SacrificersStaff, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
