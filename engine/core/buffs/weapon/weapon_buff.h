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
// `party` is the party the buff is given in, for passives that read it.
std::unique_ptr<Buff> create_weapon_buff(WeaponName weapon, const OptionValues& options, PassiveFn fn,
                                         const PartyState& party = {});

template <WeaponName Weapon, PassiveFn Fn>
std::unique_ptr<Buff> weapon_buff(const OptionValues& options) {
  return create_weapon_buff(Weapon, options, Fn);
}
template <WeaponName Weapon, PassiveFn Fn>
std::unique_ptr<Buff> weapon_buff_in_party(const OptionValues& options, const PartyState& party) {
  return create_weapon_buff(Weapon, options, Fn, party);
}

}  // namespace zelo::weapons
