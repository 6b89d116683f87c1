// Kagotsurube Isshin: the Hewing Gale: ATK while active (`rate`) and an ATK-scaled hit every 8 s.
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

void passive(PassiveBuilder& p) {
  // The game gives no refinement numbers for this weapon; these are its text's.
  constexpr double kAtk = 0.15, kGale = 1.8, kCooldown = 8;
  p.atk(kAtk * p.number("rate"));
  p.proc({A::ExtraDmgNormalAttack, A::ExtraDmgChargedAttack, A::ExtraDmgPlungingAttack}, A::ATK,
         {.ratio = kGale, .cooldown = kCooldown});
}

const bool registered = register_passive(WeaponName::CursedBlade, passive);

}  // namespace
}  // namespace zelo::weapons
