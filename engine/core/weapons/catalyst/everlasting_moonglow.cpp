// Everlasting Moonglow: healing bonus; normal attacks gain a share of max HP as flat damage.
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 10%; {1} 1%
// clang-format off
constexpr double kRefinements[5][2] = {
    {0.1, 0.01},
    {0.125, 0.015},
    {0.15, 0.02},
    {0.175, 0.025},
    {0.2, 0.03},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  p.add(A::HealingBonus, p.v(0));
  p.convert(A::HP, {A::ExtraDmgNormalAttack}, p.v(1));
}

const bool registered = register_passive(WeaponName::EverlastingMoonglow, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
