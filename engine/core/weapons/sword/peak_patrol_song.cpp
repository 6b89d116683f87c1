// Peak Patrol Song: DEF and all elemental bonus per Ode stack, and the wearer's share of the party bonus from DEF
// (`rate`).
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 8%; {1} 10%; {2} 8%; {3} 25.6%
// clang-format off
constexpr double kRefinements[5][4] = {
    {0.08, 0.1, 0.08, 0.256},
    {0.1, 0.125, 0.1, 0.32},
    {0.12, 0.15, 0.12, 0.384},
    {0.14, 0.175, 0.14, 0.448},
    {0.16, 0.2, 0.16, 0.512},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  const double stack = p.number("stack"), rate = p.number("rate");
  p.def(p.v(0) * stack);
  p.all_elemental(p.v(1) * stack);
  // {2} per 1000 DEF, at most {3}, for the whole party (the PeakPatrolSong buff for the others).
  p.convert(A::DEF, kAllElemental, p.v(2) / 1000 * rate, {.cap = p.v(3) * rate});
}

const bool registered = register_passive(WeaponName::PeakPatrolSong, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
