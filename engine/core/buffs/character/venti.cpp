// Venti's party buffs: Anemo and Physical resistance down after Skyward
// Sonnet, doubled while the enemy is airborne (C2), and Anemo resistance down
// from his burst, plus the absorbed element's when it converted (C6).
#include "core/attribute/attribute_groups.h"
#include "core/buff/buff.h"

namespace zelo {

namespace {

using A = AttributeName;

std::unique_ptr<Buff> create_c2(const OptionValues& o) {
  const double shred = o.flag("levitating") ? 0.24 : 0.12;
  return std::make_unique<SimpleBuff<double>>(shred, [](const double& v, Attribute& g) {
    g.add_value(A::ResMinusAnemo, "BUFF: 温迪-「眷恋的泠风」", v);
    g.add_value(A::ResMinusPhysical, "BUFF: 温迪-「眷恋的泠风」", v);
  });
}

struct Storm {
  bool converted;
  Element element;
};

std::unique_ptr<Buff> create_c6(const OptionValues& o) {
  const Storm s{o.flag("is_convert"), o.element("element", Element::Electro)};
  return std::make_unique<SimpleBuff<Storm>>(s, [](const Storm& s, Attribute& g) {
    g.add_value(A::ResMinusAnemo, "BUFF: 温迪-「抗争的暴风」", 0.2);
    if (s.converted) g.add_value(res_minus_of(s.element), "BUFF: 温迪-「抗争的暴风」", 0.2);
  });
}

const bool registered = register_buff(BuffName::VentiC2, {create_c2}) && register_buff(BuffName::VentiC6, {create_c6});

}  // namespace

}  // namespace zelo
