// Lumidouce Elegy: ATK up; damage bonus per Burning stack.
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 15%; {1} 18%; {2} 12
// clang-format off
constexpr double kRefinements[5][3] = {
    {0.15, 0.18, 12},
    {0.19, 0.23, 13},
    {0.23, 0.28, 14},
    {0.27, 0.33, 15},
    {0.31, 0.38, 16},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  p.atk(p.v(0));
  p.add(A::BonusBase, p.v(1) * p.number("stack"));
}

const bool registered = register_passive(WeaponName::LumidouceElegy, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
