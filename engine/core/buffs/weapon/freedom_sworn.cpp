// Freedom-Sworn (buff): the Song of Resistance: normal, charged and plunging bonus and ATK for the party.
#include "core/buffs/weapon/weapon_buff.h"

namespace zelo::weapons {
namespace {

void buff(PassiveBuilder& p) {
  p.add({A::BonusNormalAttack, A::BonusChargedAttack, A::BonusPlungingAttack}, p.v(1));
  p.atk(p.v(2));
}

const bool registered = register_buff(BuffName::FreedomSworn, {weapon_buff<WeaponName::FreedomSworn, buff>});

}  // namespace
}  // namespace zelo::weapons
