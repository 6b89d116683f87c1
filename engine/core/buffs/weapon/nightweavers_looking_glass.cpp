// Nightweaver's Looking Glass (buff): Bloom, Hyperbloom, Burgeon and Lunar-Bloom damage while both of the wearer's
// verses are on (`rate`).
#include "core/buffs/weapon/weapon_buff.h"
#include "core/weapons/common/families.h"

namespace zelo::weapons {
namespace {

void buff(PassiveBuilder& p) { families::nightweaver_party_bonus(p, p.number("rate")); }

const bool registered = register_buff(BuffName::NightweaversLookingGlass,
                                      {weapon_buff<WeaponName::NightweaversLookingGlass, buff>});

}  // namespace
}  // namespace zelo::weapons
