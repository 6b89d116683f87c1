// Candace's party buffs. CandaceQ: under Prayer of the Crimson Crown, normal
// attacks that deal elemental damage deal 20% more (the Hydro infusion of melee
// weapons is the request's to give). CandaceTalent2: 0.5% more per 1000 of
// Candace's Max HP (`hp`).
#include <algorithm>

#include "core/buff/buff.h"

namespace zelo {

namespace {

struct NoOptions {};

const bool q = register_buff(BuffName::CandaceQ, {[](const OptionValues&) -> std::unique_ptr<Buff> {
  return std::make_unique<SimpleBuff<NoOptions>>(NoOptions{}, [](const NoOptions&, Attribute& g) {
    g.add_value(AttributeName::BonusNormalAndElemental, "BUFF: 坎蒂丝-「圣仪·灰鸰衒潮」", 0.2);
  });
}});

const bool talent2 = register_buff(BuffName::CandaceTalent2, {[](const OptionValues& o) -> std::unique_ptr<Buff> {
  const double bonus = 0.005 * std::max(o.number("hp"), 0.0) / 1000.0;
  return std::make_unique<SimpleBuff<double>>(bonus, [](const double& v, Attribute& g) {
    g.add_value(AttributeName::BonusNormalAndElemental, "BUFF: 坎蒂丝-「漫沙陨穹」", v);
  });
}});

}  // namespace

}  // namespace zelo
