// Golden Frostbound Oath (buff): Frost Fae's Mischief, Geo and Lunar-Crystallize damage for the other members
// while the wearer's Favor lasts with Moondrifts nearby (`rate`).
#include "core/buffs/weapon/weapon_buff.h"

namespace zelo::weapons {
namespace {

void buff(PassiveBuilder& p) {
  const double rate = p.number("rate");
  p.add(A::BonusGeo, p.v(3) * rate);
  p.add(A::LunarCrystallizeBonus, p.v(4) * rate);
}

const bool registered =
    register_buff(BuffName::GoldenFrostboundOath, {weapon_buff<WeaponName::GoldenFrostboundOath, buff>});

}  // namespace
}  // namespace zelo::weapons
