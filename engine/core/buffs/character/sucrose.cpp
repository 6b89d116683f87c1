// Sucrose's party buffs: mastery for the swirled element's members (first
// passive), a fifth of her mastery for everyone (second passive; shared
// mastery counts as extra mastery) and the absorbed element's bonus (C6).
#include "core/attribute/attribute_groups.h"
#include "core/buff/buff.h"

namespace zelo {

namespace {

using A = AttributeName;

std::unique_ptr<Buff> create_talent1(const OptionValues&) {
  return std::make_unique<SimpleBuff<double>>(
      50.0, [](const double& v, Attribute& g) { g.add_value(A::ElementalMastery, "BUFF: 砂糖-「触媒置换术」", v); });
}

std::unique_ptr<Buff> create_talent2(const OptionValues& o) {
  return std::make_unique<SimpleBuff<double>>(0.2 * o.number("em"), [](const double& v, Attribute& g) {
    g.add_value(A::ElementalMasteryExtra, "BUFF: 砂糖-「小小的慧风」", v);
  });
}

std::unique_ptr<Buff> create_c6(const OptionValues& o) {
  return std::make_unique<SimpleBuff<Element>>(
      o.element("element", Element::Electro),
      [](const Element& e, Attribute& g) { g.add_value(bonus_of(e), "BUFF: 砂糖-「混元熵增论」", 0.2); });
}

const bool registered = register_buff(BuffName::SucroseTalent1, {create_talent1}) &&
                        register_buff(BuffName::SucroseTalent2, {create_talent2}) &&
                        register_buff(BuffName::SucroseC6, {create_c6});

}  // namespace

}  // namespace zelo
