// Athame Artis (buff): Blade of the Daylight Hours ATK for the active member other than the wearer (`rate`),
// 75 % stronger while the party holds Secret Rite.
#include "core/buffs/weapon/weapon_buff.h"

namespace zelo::weapons {
namespace {

// Secret Rite raises the Blade's effects by 75 %.
constexpr double kSecretRite = 1.75;

void buff(PassiveBuilder& p) {
  const double rite = p.party().secret_rite ? kSecretRite : 1.0;
  p.atk(p.v(2) * rite * p.number("rate"));
}

const bool registered =
    register_buff(BuffName::AthameArtis, {nullptr, weapon_buff_in_party<WeaponName::AthameArtis, buff>});

}  // namespace
}  // namespace zelo::weapons
