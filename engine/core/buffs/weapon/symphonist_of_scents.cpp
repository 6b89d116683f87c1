// Symphonist of Scents (buff): Sweet Echoes ATK for a character the wearer heals (`rate`).
#include "core/buffs/weapon/weapon_buff.h"

namespace zelo::weapons {
namespace {

void buff(PassiveBuilder& p) { p.atk(p.v(2) * p.number("rate")); }

const bool registered =
    register_buff(BuffName::SymphonistOfScents, {weapon_buff<WeaponName::SymphonistOfScents, buff>});

}  // namespace
}  // namespace zelo::weapons
