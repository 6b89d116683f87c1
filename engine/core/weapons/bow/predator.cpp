// Predator: normal and charged attack bonus per Cryo stack; Aloy gains flat ATK.
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

void passive(PassiveBuilder& p) {
  // The game gives no refinement numbers for this weapon; these are its text's.
  constexpr double kBonusPerStack = 0.1, kAloyAtk = 66;
  p.add({A::BonusNormalAttack, A::BonusChargedAttack}, kBonusPerStack * p.number("stack"));
  if (p.wearer().name == CharacterName::Aloy) p.add(A::ATKFixed, kAloyAtk);
}

const bool registered = register_passive(WeaponName::Predator, passive);

}  // namespace
}  // namespace zelo::weapons
