// Sapwood Blade (buff): the Leaf of Consciousness's elemental mastery for whoever picks it up (`rate`).
#include "core/buffs/weapon/weapon_buff.h"

namespace zelo::weapons {
namespace {

void buff(PassiveBuilder& p) { p.add(A::ElementalMastery, p.v(0) * p.number("rate")); }

const bool registered = register_buff(BuffName::SapwoodBlade, {weapon_buff<WeaponName::SapwoodBlade, buff>});

}  // namespace
}  // namespace zelo::weapons
