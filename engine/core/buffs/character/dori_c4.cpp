// Dori's fourth constellation: the member connected to her Jinni gains
// incoming healing below half HP and recharge below half energy.
#include "core/buff/buff.h"

namespace zelo {

namespace {

struct Options {
  bool hp_below50, energy_below50;
};

std::unique_ptr<Buff> create(const OptionValues& o) {
  return std::make_unique<SimpleBuff<Options>>(
      Options{o.flag("hp_below50"), o.flag("energy_below50")}, [](const Options& v, Attribute& g) {
        if (v.hp_below50) g.add_value(AttributeName::IncomingHealingBonus, "BUFF: 多莉四命-「酌盈剂虚」", 0.5);
        if (v.energy_below50) g.add_value(AttributeName::Recharge, "BUFF: 多莉四命-「酌盈剂虚」", 0.3);
      });
}

const bool registered = register_buff(BuffName::DoriC4, {create});

}  // namespace

}  // namespace zelo
