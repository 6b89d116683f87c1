// Gest of the Mighty Wolf: attack speed; DMG per Four Winds' Hymn stack (`stack`, at most 4), and crit damage
// per stack while the party holds Secret Rite.
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 7.5%; {1} 7.5%
// clang-format off
constexpr double kRefinements[5][2] = {
    {0.075, 0.075},
    {0.095, 0.095},
    {0.115, 0.115},
    {0.135, 0.135},
    {0.155, 0.155},
};
// clang-format on
// refinements:end

// "Increase ATK SPD by 10%": the same at every refinement.
constexpr double kAttackSpeed = 0.1;

void passive(PassiveBuilder& p) {
  p.add(A::SpeedNormalAttack, kAttackSpeed);
  const double stack = p.number("stack");
  p.add(A::BonusBase, p.v(0) * stack);
  if (p.party().secret_rite) p.add(A::CriticalDamageBase, p.v(1) * stack);
}

const bool registered = register_passive(WeaponName::GestOfTheMightyWolf, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
