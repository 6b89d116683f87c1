// Hamayumi: normal and charged attack bonus, doubled at full energy (`rate`).
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 16%; {1} 12%
// clang-format off
constexpr double kRefinements[5][2] = {
    {0.16, 0.12},
    {0.2, 0.15},
    {0.24, 0.18},
    {0.28, 0.21},
    {0.32, 0.24},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  const double boost = 1.0 + p.number("rate");
  p.add(A::BonusNormalAttack, p.v(0) * boost);
  p.add(A::BonusChargedAttack, p.v(1) * boost);
}

const bool registered = register_passive(WeaponName::Hamayumi, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
