// Cashflow Supervision: ATK up; normal attack, charged attack and Stellar-Conduct bonus per HP-change stack.
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 16%; {1} 16%; {2} 14%; {3} 14%; {4} 8%
// clang-format off
constexpr double kRefinements[5][5] = {
    {0.16, 0.16, 0.14, 0.14, 0.08},
    {0.2, 0.2, 0.175, 0.175, 0.1},
    {0.24, 0.24, 0.21, 0.21, 0.12},
    {0.28, 0.28, 0.245, 0.245, 0.14},
    {0.32, 0.32, 0.28, 0.28, 0.16},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  p.atk(p.v(0));
  const double stack = p.number("stack");
  p.add(A::BonusNormalAttack, p.v(1) * stack);
  p.add(A::BonusChargedAttack, p.v(2) * stack);
  p.add(A::StellarConductBonus, p.v(3) * stack);
}

const bool registered = register_passive(WeaponName::CashflowSupervision, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
