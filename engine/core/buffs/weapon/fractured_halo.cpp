// Fractured Halo (buff): Electrifying Edict, Lunar-Charged damage while the wearer's shield stands (`rate`).
#include "core/buffs/weapon/weapon_buff.h"

namespace zelo::weapons {
namespace {

void buff(PassiveBuilder& p) { p.add(A::LunarChargedBonus, p.v(1) * p.number("rate")); }

const bool registered = register_buff(BuffName::FracturedHalo, {weapon_buff<WeaponName::FracturedHalo, buff>});

}  // namespace
}  // namespace zelo::weapons
