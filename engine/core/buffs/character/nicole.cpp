// Nicole's party buffs. NicoleE: Grace of Kenosis, flat ATK of its ratio of
// Nicole's ATK (option atk) at her skill's level (option skill2), up to its
// cap; 300 more outside the cap from her second constellation (option c2);
// upgraded to Guidance of Theosis (300 ATK more) by the first passive after
// 3 s on the field (option theosis, or at once when the receiver is Hexerei:
// it has done its Witch's Homework) or by her sixth constellation (option
// theosis). NicoleC2: under Theosis the opponent's RES to the receiver's
// element (option element) falls by 25%. NicoleC4: Pathfinder's Blessing,
// hits deal 70% of Nicole's ATK more. NicoleC6: Theosis ignores 40% of DEF.
#include <algorithm>

#include "core/attribute/attribute_groups.h"
#include "core/buff/buff.h"
#include "core/characters/pyro/nicole_tables.h"

namespace zelo {

namespace {

using A = AttributeName;

struct Grace {
  double atk;
};

std::unique_ptr<Buff> create_e(const OptionValues& o, const PartyState& party) {
  const int level = std::clamp(o.integer("skill2", 10), 1, 15) - 1;
  const double grace = std::min(talent_value(nicole::kSkillP5.values, level) * std::max(o.number("atk"), 0.0),
                                talent_value(nicole::kSkillP6.values, level));
  const bool theosis = o.flag("theosis") || (o.flag("talent1") && party.witch_homework);
  const double atk = grace + (o.flag("c2") ? 300.0 : 0.0) + (theosis ? 300.0 : 0.0);
  return std::make_unique<SimpleBuff<Grace>>(Grace{atk}, [](const Grace& v, Attribute& g) {
    g.add_value(A::ATKFixed, "BUFF: 尼可-「虚己之赐」", v.atk);
  });
}

struct Shred {
  Element element;
};

std::unique_ptr<Buff> create_c2(const OptionValues& o) {
  return std::make_unique<SimpleBuff<Shred>>(Shred{o.element("element", Element::Pyro)}, [](const Shred& v, Attribute& g) {
    g.add_value(res_minus_of(v.element), "BUFF: 尼可-「我要教导你，指引你应走的路」", 0.25);
  });
}

struct Flat {
  double value;
};

std::unique_ptr<Buff> create_c4(const OptionValues& o) {
  return std::make_unique<SimpleBuff<Flat>>(Flat{0.7 * std::max(o.number("atk"), 0.0)}, [](const Flat& v, Attribute& g) {
    g.add_value(A::ExtraDmgBase, "BUFF: 尼可-「向左或向右，无论你行往何方」", v.value);
  });
}

struct Options {};

std::unique_ptr<Buff> create_c6(const OptionValues&) {
  return std::make_unique<SimpleBuff<Options>>(Options{}, [](const Options&, Attribute& g) {
    g.add_value(A::DEFPenetration, "BUFF: 尼可-「这便是正确的道路，莫要彷徨」", 0.4);
  });
}

const bool registered = register_buff(BuffName::NicoleE, {nullptr, create_e}) &&
                        register_buff(BuffName::NicoleC2, {create_c2}) && register_buff(BuffName::NicoleC4, {create_c4}) &&
                        register_buff(BuffName::NicoleC6, {create_c6});

}  // namespace

}  // namespace zelo
