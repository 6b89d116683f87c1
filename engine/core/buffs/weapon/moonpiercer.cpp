// Moonpiercer (buff): the Leaf of Revival's ATK for whoever picks it up.
#include "core/buffs/weapon/weapon_buff.h"

namespace zelo::weapons {
namespace {

void buff(PassiveBuilder& p) { p.atk(p.v(0)); }

const bool registered = register_buff(BuffName::Moonpiercer, {weapon_buff<WeaponName::Moonpiercer, buff>});

}  // namespace
}  // namespace zelo::weapons
