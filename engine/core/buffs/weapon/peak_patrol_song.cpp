// Peak Patrol Song (buff): all elemental bonus from the wearer's DEF (`def`), capped, while the party effect lasts
// (`rate`).
#include <algorithm>

#include "core/buffs/weapon/weapon_buff.h"

namespace zelo::weapons {
namespace {

void buff(PassiveBuilder& p) {
  const double rate = p.number("rate");
  // {2} per 1000 DEF of the wearer, at most {3}.
  p.all_elemental(std::min(p.v(3), p.v(2) * p.number("def") / 1000) * rate);
}

const bool registered = register_buff(BuffName::PeakPatrolSong, {weapon_buff<WeaponName::PeakPatrolSong, buff>});

}  // namespace
}  // namespace zelo::weapons
