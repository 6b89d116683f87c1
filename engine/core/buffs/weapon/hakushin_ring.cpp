// Hakushin Ring (buff): the bonus of the element (`element`) involved in the wearer's Electro reaction.
#include "core/buffs/weapon/weapon_buff.h"

namespace zelo::weapons {
namespace {

void buff(PassiveBuilder& p) { p.add(bonus_of(p.element("element", Element::Electro)), p.v(0)); }

const bool registered = register_buff(BuffName::HakushinRing, {weapon_buff<WeaponName::HakushinRing, buff>});

}  // namespace
}  // namespace zelo::weapons
