// Aqua Simulacra: HP up; damage bonus with opponents nearby (`is_enemy_around`).
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 16%; {1} 20%
// clang-format off
constexpr double kRefinements[5][2] = {
    {0.16, 0.2},
    {0.2, 0.25},
    {0.24, 0.3},
    {0.28, 0.35},
    {0.32, 0.4},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  p.hp(p.v(0));
  if (p.flag("is_enemy_around")) p.add(A::BonusBase, p.v(1));
}

const bool registered = register_passive(WeaponName::AquaSimulacra, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
