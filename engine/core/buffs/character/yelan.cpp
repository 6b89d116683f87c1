// Yelan's party buffs. YelanTalent2: while Exquisite Throw is in play the active
// character deals 1% more damage, 3.5% more per second (`secs`, 0 to 14), at most
// 50%. YelanC4: Max HP +10% per enemy her Lifeline marked (`count`, at most 4).
#include <algorithm>

#include "core/buff/buff.h"

namespace zelo {

namespace {

const bool talent2 = register_buff(BuffName::YelanTalent2, {[](const OptionValues& o) -> std::unique_ptr<Buff> {
  const double bonus = std::min(0.01 + 0.035 * std::clamp(o.integer("secs"), 0, 14), 0.5);
  return std::make_unique<SimpleBuff<double>>(bonus, [](const double& v, Attribute& g) {
    g.add_value(AttributeName::BonusBase, "BUFF: 夜兰-「妙转随心」", v);
  });
}});

const bool c4 = register_buff(BuffName::YelanC4, {[](const OptionValues& o) -> std::unique_ptr<Buff> {
  const double hp = 0.1 * std::clamp(o.integer("count"), 0, 4);
  return std::make_unique<SimpleBuff<double>>(
      hp, [](const double& v, Attribute& g) { g.add_hp_percentage("BUFF: 夜兰-「诓惑者，接树移花」", v); });
}});

}  // namespace

}  // namespace zelo
