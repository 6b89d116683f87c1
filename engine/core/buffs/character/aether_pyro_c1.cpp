// The Pyro Traveler's first constellation: the active character in a Blazing
// or Scorching Threshold deals 6% more damage, 9% more again in Nightsoul's
// Blessing (option nightsoul).
#include "core/buff/buff.h"

namespace zelo {

namespace {

struct Flowing {
  double bonus;
};

const bool registered = register_buff(BuffName::AetherPyroC1, {[](const OptionValues& o) -> std::unique_ptr<Buff> {
  const double bonus = 0.06 + (o.flag("nightsoul") ? 0.09 : 0.0);
  return std::make_unique<SimpleBuff<Flowing>>(Flowing{bonus}, [](const Flowing& v, Attribute& g) {
    g.add_value(AttributeName::BonusBase, "BUFF: 火主-「流光的星火」", v.bonus);
  });
}});

}  // namespace

}  // namespace zelo
