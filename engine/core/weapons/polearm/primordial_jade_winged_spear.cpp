// Primordial Jade Winged-Spear: ATK per stack; damage bonus at full stacks (`full_rate`).
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 3.2%; {1} 12%
// clang-format off
constexpr double kRefinements[5][2] = {
    {0.032, 0.12},
    {0.039, 0.15},
    {0.046, 0.18},
    {0.053, 0.21},
    {0.06, 0.24},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  p.atk(p.v(0) * p.number("stack"));
  p.add(A::BonusBase, p.v(1) * p.number("full_rate"));
}

const bool registered = register_passive(WeaponName::PrimordialJadeWingedSpear, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
