// Key of Khaj-Nisut (buff): the Grand Hymn's party elemental mastery from the wearer's max HP (`hp`).
#include "core/buffs/weapon/weapon_buff.h"

namespace zelo::weapons {
namespace {

void buff(PassiveBuilder& p) {
  // Mastery given by another member is granted mastery.
  p.add(A::ElementalMasteryExtra, p.v(2) * p.number("hp"));
}

const bool registered = register_buff(BuffName::KeyOfKhajNisut, {weapon_buff<WeaponName::KeyOfKhajNisut, buff>});

}  // namespace
}  // namespace zelo::weapons
