// Disaster and Remorse: after the skill, Unforgivable (normal and charged attack damage, `rate1`) and
// Irreparable (skill and burst damage, `rate2`), 75 % stronger while the party holds Secret Rite.
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 40%; {1} 40%
// clang-format off
constexpr double kRefinements[5][2] = {
    {0.4, 0.4},
    {0.5, 0.5},
    {0.6, 0.6},
    {0.7, 0.7},
    {0.8, 0.8},
};
// clang-format on
// refinements:end

// Secret Rite raises both boosts by 75 %.
constexpr double kSecretRite = 1.75;

void passive(PassiveBuilder& p) {
  const double rite = p.party().secret_rite ? kSecretRite : 1.0;
  p.add({A::BonusNormalAttack, A::BonusChargedAttack}, p.v(0) * rite * p.number("rate1"));
  p.add({A::BonusElementalSkill, A::BonusElementalBurst}, p.v(1) * rite * p.number("rate2"));
}

const bool registered = register_passive(WeaponName::DisasterAndRemorse, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
