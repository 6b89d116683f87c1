// Varka's party buff: after his Swirl, 20% Anemo and swirled-element damage
// bonus for everyone (fourth constellation).
#include "core/attribute/attribute_groups.h"
#include "core/buff/buff.h"

namespace zelo {

namespace {

using A = AttributeName;

std::unique_ptr<Buff> create_c4(const OptionValues& o) {
  return std::make_unique<SimpleBuff<Element>>(o.element("element", Element::Pyro), [](const Element& e, Attribute& g) {
    g.add_value(A::BonusAnemo, "BUFF: 法尔伽-四命", 0.2);
    g.add_value(bonus_of(e), "BUFF: 法尔伽-四命", 0.2);
  });
}

const bool registered = register_buff(BuffName::VarkaC4, {create_c4});

}  // namespace

}  // namespace zelo
