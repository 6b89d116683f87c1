// Fruitful Hook: plunging crit rate, and normal, charged and plunging bonus after a plunge (`rate`).
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 16%; {1} 16%
// clang-format off
constexpr double kRefinements[5][2] = {
    {0.16, 0.16},
    {0.2, 0.2},
    {0.24, 0.24},
    {0.28, 0.28},
    {0.32, 0.32},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  p.add(A::CriticalPlungingAttack, p.v(0));
  p.add({A::BonusNormalAttack, A::BonusChargedAttack, A::BonusPlungingAttack}, p.v(1) * p.number("rate"));
}

const bool registered = register_passive(WeaponName::FruitfulHook, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
