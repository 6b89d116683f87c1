// Thoma's party buffs. ThomaTalent1: each stack of Imbricated Armor (`stack`, 0 to
// 5) adds 5% shield strength. ThomaC6: a refreshed Blazing Barrier raises normal,
// charged and plunging attack damage by 15%.
#include <algorithm>

#include "core/buff/buff.h"

namespace zelo {

namespace {

using A = AttributeName;

const bool talent1 = register_buff(BuffName::ThomaTalent1, {[](const OptionValues& o) -> std::unique_ptr<Buff> {
  return std::make_unique<SimpleBuff<double>>(std::clamp(o.number("stack"), 0.0, 5.0), [](const double& s, Attribute& g) {
    g.add_value(A::ShieldStrength, "BUFF: 托马-「甲衣交叠」", 0.05 * s);
  });
}});

struct NoOptions {};

const bool c6 = register_buff(BuffName::ThomaC6, {[](const OptionValues&) -> std::unique_ptr<Buff> {
  return std::make_unique<SimpleBuff<NoOptions>>(NoOptions{}, [](const NoOptions&, Attribute& g) {
    for (A a : {A::BonusNormalAttack, A::BonusChargedAttack, A::BonusPlungingAttack})
      g.add_value(a, "BUFF: 托马-「炽烧的至心」", 0.15);
  });
}});

}  // namespace

}  // namespace zelo
