// Rosaria's party buffs: 15% of her crit rate (at most 15%) to the others
// (second passive) and the Physical RES shred of her burst (sixth
// constellation).
#include <algorithm>

#include "core/buff/buff.h"

namespace zelo {

namespace {

struct Samaritan {
  double crit;
};

std::unique_ptr<Buff> create_talent2(const OptionValues& o) {
  const double crit = std::min(0.15 * o.number("crit") / 100.0, 0.15);
  return std::make_unique<SimpleBuff<Samaritan>>(Samaritan{crit}, [](const Samaritan& v, Attribute& g) {
    g.add_value(AttributeName::CriticalBase, "BUFF: 罗莎莉亚-「暗中支援的黯色」", v.crit);
  });
}

struct None {};

const bool registered =
    register_buff(BuffName::RosariaTalent2, {create_talent2}) &&
    register_buff(BuffName::RosariaC6, {[](const OptionValues&) -> std::unique_ptr<Buff> {
      return std::make_unique<SimpleBuff<None>>(None{}, [](const None&, Attribute& g) {
        g.add_value(AttributeName::ResMinusPhysical, "BUFF: 罗莎莉亚六命-「代行裁判」", 0.2);
      });
    }});

}  // namespace

}  // namespace zelo
