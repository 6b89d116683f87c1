// Xiphos' Moonlight (buff): 30 % of the wearer's energy recharge from elemental mastery (`em`: the wearer's).
#include "core/buffs/weapon/weapon_buff.h"

namespace zelo::weapons {
namespace {

// Nearby party members gain 30 % of the wearer's buff.
constexpr double kPartyShare = 0.3;

void buff(PassiveBuilder& p) { p.add(A::Recharge, kPartyShare * p.v(0) * p.number("em")); }

const bool registered = register_buff(BuffName::XiphosMoonlight, {weapon_buff<WeaponName::XiphosMoonlight, buff>});

}  // namespace
}  // namespace zelo::weapons
