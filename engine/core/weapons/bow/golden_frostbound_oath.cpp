// Golden Frostbound Oath: DEF up; Frost Fae's Favor, Geo and Lunar-Crystallize damage for 6 s after skill or
// Lunar-Crystallize hits (`rate`; the other members' Frost Fae's Mischief is the weapon's buff).
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 16%; {1} 40%; {2} 40%; {3} 20%; {4} 20%
// clang-format off
constexpr double kRefinements[5][5] = {
    {0.16, 0.4, 0.4, 0.2, 0.2},
    {0.2, 0.5, 0.5, 0.25, 0.25},
    {0.24, 0.6, 0.6, 0.3, 0.3},
    {0.28, 0.7, 0.7, 0.35, 0.35},
    {0.32, 0.8, 0.8, 0.4, 0.4},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  p.def(p.v(0));
  const double rate = p.number("rate");
  p.add(A::BonusGeo, p.v(1) * rate);
  p.add(A::LunarCrystallizeBonus, p.v(2) * rate);
}

const bool registered = register_passive(WeaponName::GoldenFrostboundOath, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
