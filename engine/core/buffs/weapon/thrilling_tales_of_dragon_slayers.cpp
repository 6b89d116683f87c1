// Thrilling Tales of Dragon Slayers (buff): ATK for the character taking the field.
#include "core/buffs/weapon/weapon_buff.h"

namespace zelo::weapons {
namespace {

void buff(PassiveBuilder& p) { p.atk(p.v(0)); }

const bool registered = register_buff(BuffName::ThrillingTalesOfDragonSlayers,
                                      {weapon_buff<WeaponName::ThrillingTalesOfDragonSlayers, buff>});

}  // namespace
}  // namespace zelo::weapons
