// Lightbearing Moonshard: DEF up; Lunar-Crystallize damage for 5 s after the elemental skill (`rate`).
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 20%; {1} 64%
// clang-format off
constexpr double kRefinements[5][2] = {
    {0.2, 0.64},
    {0.25, 0.8},
    {0.3, 0.96},
    {0.35, 1.12},
    {0.4, 1.28},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  p.def(p.v(0));
  p.add(A::LunarCrystallizeBonus, p.v(1) * p.number("rate"));
}

const bool registered = register_passive(WeaponName::LightbearingMoonshard, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
