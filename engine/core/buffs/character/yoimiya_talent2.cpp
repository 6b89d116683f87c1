// Yoimiya's second passive: her burst gives the other party members 10% ATK,
// plus 1% per stack of her first passive when she cast it (`talent1_stack`, 0 to 10).
#include <algorithm>

#include "core/buff/buff.h"

namespace zelo {

namespace {

const bool registered = register_buff(BuffName::YoimiyaTalent2, {[](const OptionValues& o) -> std::unique_ptr<Buff> {
  const double p = 0.1 + 0.01 * std::clamp(o.integer("talent1_stack"), 0, 10);
  return std::make_unique<SimpleBuff<double>>(
      p, [](const double& v, Attribute& g) { g.add_atk_percentage("BUFF: 宵宫-「炎昼风物诗」", v); });
}});

}  // namespace

}  // namespace zelo
