// Columbina's party buffs: the Base DMG of every Lunar type from her Max HP
// (option hp), her Lunar Domain's Lunar Reaction DMG (option skill3: her
// burst level), the elevation her constellations give every member (option
// constellation), and two that follow the reaction (option gravity: 0
// Lunar-Charged, 1 Lunar-Bloom, 2 Lunar-Crystallize): at Ascendant Gleam the
// active member's ATK, mastery or DEF from her Max HP under Lunar Brilliance
// (C2), and the CRIT DMG of Hydro and the reaction's other element (C6).
#include <algorithm>

#include "core/attribute/attribute_groups.h"
#include "core/buff/buff.h"
#include "core/character/moonsign_benediction.h"
#include "core/characters/hydro/columbina.h"
#include "core/characters/hydro/columbina_tables.h"

namespace zelo {

namespace {

using namespace columbina;
using A = AttributeName;

std::unique_ptr<Buff> create_benediction(const OptionValues& o) {
  return std::make_unique<SimpleBuff<double>>(benediction_base(kBenedictionHp, o.number("hp")),
                                              [](const double& v, Attribute& g) {
                                                for (A slot : kBaseSlots)
                                                  g.add_value(slot, "BUFF: 哥伦比娅-「月兆祝赐·借汝月光」", v);
                                              });
}

std::unique_ptr<Buff> create_q(const OptionValues& o) {
  const double v = talent_value(kBurstP2.values, std::clamp(o.integer("skill3", 1), 1, 15) - 1);
  return std::make_unique<SimpleBuff<double>>(
      v, [](const double& v, Attribute& g) { g.add_value(A::LunarBonus, "BUFF: 哥伦比娅-「她的乡愁」", v); });
}

std::unique_ptr<Buff> create_elevation(const OptionValues& o) {
  return std::make_unique<SimpleBuff<double>>(elevation(o.integer("constellation")), [](const double& v, Attribute& g) {
    if (v > 0)
      for (A slot : kElevateSlots) g.add_value(slot, "BUFF: 哥伦比娅命之座-月曜反应伤害擢升", v);
  });
}

struct Brilliance {
  AttributeName target;
  double value;
};

std::unique_ptr<Buff> create_c2(const OptionValues& o, const PartyState& party) {
  const Gravity r = gravity_of(o.integer("gravity"));
  const double v = at_least(party.moonsign, Moonsign::AscendantGleam) ? c2_share(r) * std::max(0.0, o.number("hp")) : 0.0;
  const A target = r == Gravity::LunarBloom ? A::ElementalMasteryExtra : r == Gravity::LunarCrystallize ? A::DEFFixed : A::ATKFixed;
  return std::make_unique<SimpleBuff<Brilliance>>(Brilliance{target, v}, [](const Brilliance& b, Attribute& g) {
    if (b.value > 0) g.add_value(b.target, "BUFF: 哥伦比娅二命-「为夜增辉，与君遥伴」", b.value);
  });
}

std::unique_ptr<Buff> create_c6(const OptionValues& o) {
  return std::make_unique<SimpleBuff<Element>>(c6_partner(gravity_of(o.integer("gravity"))), [](const Element& e, Attribute& g) {
    constexpr Label kC6 = "BUFF: 哥伦比娅六命-「夜昏且暗，且随月光」";
    g.add_value(element_member(ElementGroup::CriticalDamage, Element::Hydro), kC6, kC6CritDamage);
    g.add_value(element_member(ElementGroup::CriticalDamage, e), kC6, kC6CritDamage);
  });
}

const bool registered = register_buff(BuffName::ColumbinaBenediction, {create_benediction}) &&
                        register_buff(BuffName::ColumbinaQ, {create_q}) &&
                        register_buff(BuffName::ColumbinaElevation, {create_elevation}) &&
                        register_buff(BuffName::ColumbinaC2, {nullptr, create_c2}) &&
                        register_buff(BuffName::ColumbinaC6, {create_c6});

}  // namespace

}  // namespace zelo
