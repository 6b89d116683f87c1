// Ineffa: Electro polearm and Lunar-Charged holder. Her ATK raises the party's
// Lunar-Charged Base DMG (Moonsign Benediction); Birgitta's extra attack
// (first passive), Punishment Edict (C2) and the C6 strike are Lunar-Charged
// hits of her ATK; her burst lends mastery from her ATK (second passive) and
// her shield raises Lunar-Charged DMG by her ATK (C1).
#include "core/character/moonsign_benediction.h"
#include "core/characters/electro/ineffa.h"
#include "core/characters/electro/ineffa_tables.h"

namespace zelo {

namespace {

using namespace ineffa;
using A = AttributeName;

struct Options {
  bool permutation, carrier_flow;
};

std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues& o) {
  const Options v{c.has_talent2 && o.flag("after_q"), c.constellation >= 1 && o.flag("c1_carrier_flow")};
  return make_effect(v, [](const Options& v, Attribute& g) {
    g.add_edge1(
        A::ATK, A::LunarChargedBase, [](double atk) { return benediction_base(kBenedictionAtk, atk); },
        "伊涅芙：月兆祝赐·象拟中继");
    if (v.permutation)
      g.add_edge1(A::ATK, A::ElementalMastery, EdgeFn::scale(kPermutationShare), "伊涅芙天赋2：全相重构协议");
    if (v.carrier_flow)
      g.add_edge1(
          A::ATK, A::LunarChargedBonus, [](double atk) { return carrier_flow_bonus(atk); }, "伊涅芙一命：循环整流引擎");
  });
}

const bool registered = register_character(CharacterName::Ineffa, {create_effect, plain_entry<kRows>});

}  // namespace

}  // namespace zelo
