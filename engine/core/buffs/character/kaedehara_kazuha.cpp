// Kaedehara Kazuha's party buffs: the swirled element's bonus from his
// mastery (second passive) and mastery in his burst's field (C2).
#include "core/attribute/attribute_groups.h"
#include "core/buff/buff.h"

namespace zelo {

namespace {

struct Poetics {
  Element element;
  double bonus;
};

std::unique_ptr<Buff> create_talent2(const OptionValues& o) {
  const Poetics p{o.element("element", Element::Electro), 0.0004 * o.number("em")};
  return std::make_unique<SimpleBuff<Poetics>>(p, [](const Poetics& p, Attribute& g) {
    g.add_value(bonus_of(p.element), "BUFF: 枫原万叶-「风物之诗咏」", p.bonus);
  });
}

std::unique_ptr<Buff> create_c2(const OptionValues&) {
  return std::make_unique<SimpleBuff<double>>(200.0, [](const double& v, Attribute& g) {
    g.add_value(AttributeName::ElementalMastery, "BUFF: 枫原万叶-「山岚残芯」", v);
  });
}

const bool registered = register_buff(BuffName::KaedeharaKazuhaTalent2, {create_talent2}) &&
                        register_buff(BuffName::KaedeharaKazuhaC2, {create_c2});

}  // namespace

}  // namespace zelo
