// Engulfing Lightning: ATK from energy recharge above 100 %, capped; energy recharge after a burst (`rate`).
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 28%; {1} 80%; {2} 30%
// clang-format off
constexpr double kRefinements[5][3] = {
    {0.28, 0.8, 0.3},
    {0.35, 0.9, 0.35},
    {0.42, 1, 0.4},
    {0.49, 1.1, 0.45},
    {0.56, 1.2, 0.5},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  p.add(A::Recharge, p.v(2) * p.number("rate"));
  // {0} of the recharge above 100 % as a share of base ATK, at most {1}.
  p.convert_of(A::Recharge, A::ATKBase, A::ATKPercentage, p.v(0), {.cap = p.v(1), .offset = 1.0});
}

const bool registered = register_passive(WeaponName::EngulfingLightning, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
