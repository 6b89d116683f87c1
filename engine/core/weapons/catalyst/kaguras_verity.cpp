// Kagura's Verity: elemental skill and Stellar-Conduct bonus per Kagura Dance stack; all elemental bonus at full
// stacks (`full_rate`).
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 12%; {1} 12%; {2} 12%
// clang-format off
constexpr double kRefinements[5][3] = {
    {0.12, 0.12, 0.12},
    {0.15, 0.15, 0.15},
    {0.18, 0.18, 0.18},
    {0.21, 0.21, 0.21},
    {0.24, 0.24, 0.24},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  const double stack = p.number("stack");
  p.add(A::BonusElementalSkill, p.v(0) * stack);
  p.add(A::StellarConductBonus, p.v(1) * stack);
  p.all_elemental(p.v(2) * p.number("full_rate"));
}

const bool registered = register_passive(WeaponName::KagurasVerity, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
