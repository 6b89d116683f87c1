// Rust: normal attack bonus, charged attacks 10 % weaker.
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 40%
// clang-format off
constexpr double kRefinements[5][1] = {
    {0.4},
    {0.5},
    {0.6},
    {0.7},
    {0.8},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  p.add(A::BonusNormalAttack, p.v(0));
  p.add(A::BonusChargedAttack, -0.1);
}

const bool registered = register_passive(WeaponName::Rust, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
