// Absolution: crit damage, and damage bonus per Bond of Life stack.
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 20%; {1} 16%
// clang-format off
constexpr double kRefinements[5][2] = {
    {0.2, 0.16},
    {0.25, 0.2},
    {0.3, 0.24},
    {0.35, 0.28},
    {0.4, 0.32},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  p.add(A::CriticalDamageBase, p.v(0));
  p.add(A::BonusBase, p.v(1) * p.number("stack"));
}

const bool registered = register_passive(WeaponName::Absolution, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
