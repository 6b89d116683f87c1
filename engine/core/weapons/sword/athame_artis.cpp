// Athame Artis: burst crit damage; Blade of the Daylight Hours ATK after a burst hit (`rate`), 75 % stronger
// while the party holds Secret Rite (the other active members' ATK is the weapon's buff).
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 16%; {1} 20%; {2} 16%
// clang-format off
constexpr double kRefinements[5][3] = {
    {0.16, 0.2, 0.16},
    {0.2, 0.25, 0.2},
    {0.24, 0.3, 0.24},
    {0.28, 0.35, 0.28},
    {0.32, 0.4, 0.32},
};
// clang-format on
// refinements:end

// Secret Rite raises the Blade's effects by 75 %.
constexpr double kSecretRite = 1.75;

void passive(PassiveBuilder& p) {
  p.add(A::CriticalDamageElementalBurst, p.v(0));
  const double rite = p.party().secret_rite ? kSecretRite : 1.0;
  p.atk(p.v(1) * rite * p.number("rate"));
}

const bool registered = register_passive(WeaponName::AthameArtis, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
