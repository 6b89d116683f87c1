// Yunjin's party buffs: Flying Cloud Flag Formation (normal-attack damage from
// her DEF, raised by her second passive per elemental type in the party) and
// the normal-attack bonus of her second constellation.
#include "core/characters/geo/yunjin.h"

#include <algorithm>

#include "core/buff/buff.h"

namespace zelo {

namespace {

std::unique_ptr<Buff> create_q(const OptionValues& o) {
  double share = talent_value(yunjin::kBurstDefShare, o.integer("skill3", 1) - 1);
  if (o.flag("talent2")) share += yunjin::kBreakingConventions[std::clamp(o.integer("ele_count", 1), 1, 4) - 1];
  return std::make_unique<SimpleBuff<double>>(share * o.number("def"), [](const double& v, Attribute& g) {
    g.add_value(AttributeName::ExtraDmgNormalAttack, "BUFF: 云堇-「破嶂见旌仪」", v);
  });
}

std::unique_ptr<Buff> create_c2(const OptionValues&) {
  return std::make_unique<SimpleBuff<double>>(0.15, [](const double& v, Attribute& g) {
    g.add_value(AttributeName::BonusNormalAttack, "BUFF: 云堇-「诸般切末」", v);
  });
}

const bool registered = register_buff(BuffName::YunjinQ, {create_q}) && register_buff(BuffName::YunjinC2, {create_c2});

}  // namespace

}  // namespace zelo
