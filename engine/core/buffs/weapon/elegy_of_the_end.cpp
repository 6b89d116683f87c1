// Elegy for the End (buff): the Farewell Song: elemental mastery and ATK for the party.
#include "core/buffs/weapon/weapon_buff.h"

namespace zelo::weapons {
namespace {

void buff(PassiveBuilder& p) {
  p.add(A::ElementalMastery, p.v(1));
  p.atk(p.v(2));
}

const bool registered = register_buff(BuffName::ElegyOfTheEnd, {weapon_buff<WeaponName::ElegyOfTheEnd, buff>});

}  // namespace
}  // namespace zelo::weapons
