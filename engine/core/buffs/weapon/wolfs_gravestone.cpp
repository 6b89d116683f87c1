// Wolf's Gravestone (buff): the hunt's ATK for the party.
#include "core/buffs/weapon/weapon_buff.h"

namespace zelo::weapons {
namespace {

void buff(PassiveBuilder& p) { p.atk(p.v(1)); }

const bool registered = register_buff(BuffName::WolfsGravestone, {weapon_buff<WeaponName::WolfsGravestone, buff>});

}  // namespace
}  // namespace zelo::weapons
