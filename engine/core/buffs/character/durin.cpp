// Durin's party buffs. The first passive's White Flame: the opponent's Pyro
// RES and the RES of the other element of the reaction (option element) fall
// by 20%, 75% more when Durin is Hexerei (option witch_homework) in a party
// with Secret Rite. The first constellation's Purity stacks: each hit deals
// 60% of Durin's ATK (option atk) more. The second constellation: 50% Pyro
// DMG and 50% DMG of the reaction's other element. The sixth: White Flame
// hits lower the opponent's DEF by 30%.
#include <algorithm>

#include "core/attribute/attribute_groups.h"
#include "core/buff/buff.h"

namespace zelo {

namespace {

using A = AttributeName;

// The element a reaction adds beside Pyro; Pyro itself adds nothing twice.
bool other_element(Element e) { return e != Element::Pyro && e != Element::Physical; }

struct Shred {
  double value;
  Element element;
};

std::unique_ptr<Buff> create_talent1(const OptionValues& o, const PartyState& party) {
  const double rite = party.secret_rite && o.flag("witch_homework") ? 1.75 : 1.0;
  return std::make_unique<SimpleBuff<Shred>>(
      Shred{0.2 * rite, o.element("element", Element::Dendro)}, [](const Shred& v, Attribute& g) {
        g.add_value(A::ResMinusPyro, "BUFF: 杜林-「光灵遵神数显现」", v.value);
        if (other_element(v.element)) g.add_value(res_minus_of(v.element), "BUFF: 杜林-「光灵遵神数显现」", v.value);
      });
}

struct Flat {
  double value;
};

std::unique_ptr<Buff> create_c1(const OptionValues& o) {
  return std::make_unique<SimpleBuff<Flat>>(Flat{0.6 * std::max(o.number("atk"), 0.0)}, [](const Flat& v, Attribute& g) {
    g.add_value(A::ExtraDmgBase, "BUFF: 杜林-「红土之逆」", v.value);
  });
}

std::unique_ptr<Buff> create_c2(const OptionValues& o) {
  return std::make_unique<SimpleBuff<Shred>>(Shred{0.5, o.element("element", Element::Dendro)},
                                             [](const Shred& v, Attribute& g) {
                                               g.add_value(A::BonusPyro, "BUFF: 杜林-「无底之想」", v.value);
                                               if (other_element(v.element))
                                                 g.add_value(bonus_of(v.element), "BUFF: 杜林-「无底之想」", v.value);
                                             });
}

struct Options {};

std::unique_ptr<Buff> create_c6(const OptionValues&) {
  return std::make_unique<SimpleBuff<Options>>(Options{}, [](const Options&, Attribute& g) {
    g.add_value(A::DEFMinus, "BUFF: 杜林-「双重诞生」", 0.3);
  });
}

const bool registered = register_buff(BuffName::DurinTalent1, {nullptr, create_talent1}) &&
                        register_buff(BuffName::DurinC1, {create_c1}) && register_buff(BuffName::DurinC2, {create_c2}) &&
                        register_buff(BuffName::DurinC6, {create_c6});

}  // namespace

}  // namespace zelo
