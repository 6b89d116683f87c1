// Nilou's party buffs. NilouTalent1: Golden Chalice's Bounty gives 100 EM.
// NilouTalent2: Bountiful Cores deal 9% more per 1000 of Nilou's Max HP (`hp`)
// above 30000, at most 400%.
#include "core/buff/buff.h"
#include "core/characters/hydro/nilou.h"

namespace zelo {

namespace {

struct NoOptions {};

const bool talent1 = register_buff(BuffName::NilouTalent1, {[](const OptionValues&) -> std::unique_ptr<Buff> {
  return std::make_unique<SimpleBuff<NoOptions>>(NoOptions{}, [](const NoOptions&, Attribute& g) {
    g.add_value(AttributeName::ElementalMastery, "BUFF: 妮露-「折旋落英之庭」", 100.0);
  });
}});

const bool talent2 = register_buff(BuffName::NilouTalent2, {[](const OptionValues& o) -> std::unique_ptr<Buff> {
  const double bonus = nilou::bountiful_core_bonus(o.number("hp"));
  return std::make_unique<SimpleBuff<double>>(bonus, [](const double& v, Attribute& g) {
    g.add_value(AttributeName::EnhanceBloom, "BUFF: 妮露-「翩舞永世之梦」", v);
  });
}});

}  // namespace

}  // namespace zelo
