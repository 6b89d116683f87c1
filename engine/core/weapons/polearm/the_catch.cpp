// "The Catch": burst damage bonus and burst crit rate.
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 16%; {1} 6%
// clang-format off
constexpr double kRefinements[5][2] = {
    {0.16, 0.06},
    {0.2, 0.075},
    {0.24, 0.09},
    {0.28, 0.105},
    {0.32, 0.12},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  p.add(A::BonusElementalBurst, p.v(0));
  p.add(A::CriticalElementalBurst, p.v(1));
}

const bool registered = register_passive(WeaponName::TheCatch, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
