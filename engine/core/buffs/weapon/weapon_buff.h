// Weapon passives carried by another party member. A weapon buff reads the
// refinement from its option `refine` (1 when absent) and the game's numbers
// from the weapon's own refinement table, so buff and weapon never disagree.
#pragma once

#include <memory>

#include "core/buff/buff.h"
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {

// The buff of `weapon`'s passive: `fn` describes it through a builder without
// a wearer. Its label is "BUFF: " + the weapon's name + "-" + the passive's.
std::unique_ptr<Buff> create_weapon_buff(WeaponName weapon, const OptionValues& options, PassiveFn fn);

template <WeaponName Weapon, PassiveFn Fn>
std::unique_ptr<Buff> weapon_buff(const OptionValues& options) {
  return create_weapon_buff(Weapon, options, Fn);
}

}  // namespace zelo::weapons
