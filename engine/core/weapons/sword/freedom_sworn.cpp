// Freedom-Sworn: damage bonus, and the wearer's share of the Song of Resistance (`rate`); the party's share is the
// FreedomSworn buff.
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 10%; {1} 16%; {2} 20%
// clang-format off
constexpr double kRefinements[5][3] = {
    {0.1, 0.16, 0.2},
    {0.125, 0.2, 0.25},
    {0.15, 0.24, 0.3},
    {0.175, 0.28, 0.35},
    {0.2, 0.32, 0.4},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  p.add(A::BonusBase, p.v(0));
  const double rate = p.number("rate");
  p.add({A::BonusNormalAttack, A::BonusChargedAttack, A::BonusPlungingAttack}, p.v(1) * rate);
  p.atk(p.v(2) * rate);
}

const bool registered = register_passive(WeaponName::FreedomSworn, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
