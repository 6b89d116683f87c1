// Makhaira Aquamarine (buff): 30 % of the wearer's flat ATK from elemental mastery (`em`: the wearer's).
#include "core/buffs/weapon/weapon_buff.h"

namespace zelo::weapons {
namespace {

// Nearby party members gain 30 % of the wearer's buff.
constexpr double kPartyShare = 0.3;

void buff(PassiveBuilder& p) { p.add(A::ATKFixed, kPartyShare * p.v(0) * p.number("em")); }

const bool registered =
    register_buff(BuffName::MakhairaAquamarine, {weapon_buff<WeaponName::MakhairaAquamarine, buff>});

}  // namespace
}  // namespace zelo::weapons
