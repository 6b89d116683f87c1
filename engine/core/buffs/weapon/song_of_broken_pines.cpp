// Song of Broken Pines (buff): the Banner-Hymn: ATK for the party (its attack speed is not modelled).
#include "core/buffs/weapon/weapon_buff.h"

namespace zelo::weapons {
namespace {

void buff(PassiveBuilder& p) { p.atk(p.v(2)); }

const bool registered = register_buff(BuffName::SongOfBrokenPines, {weapon_buff<WeaponName::SongOfBrokenPines, buff>});

}  // namespace
}  // namespace zelo::weapons
