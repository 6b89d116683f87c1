// Nocturne's Curtain Call: max HP up; Bountiful Sea's Sacred Wine, more max HP and Lunar crit damage for 12 s
// after a Lunar reaction or Lunar damage (`rate`).
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 10%; {1} 14; {2} 14%; {3} 60%
// clang-format off
constexpr double kRefinements[5][4] = {
    {0.1, 14, 0.14, 0.6},
    {0.12, 15, 0.16, 0.8},
    {0.14, 16, 0.18, 1},
    {0.16, 17, 0.2, 1.2},
    {0.18, 18, 0.22, 1.4},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  const double rate = p.number("rate");
  // {1} is energy, which no attribute holds.
  p.hp(p.v(0) + p.v(2) * rate);
  p.add(A::LunarCriticalDamage, p.v(3) * rate);
}

const bool registered = register_passive(WeaponName::NocturnesCurtainCall, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
