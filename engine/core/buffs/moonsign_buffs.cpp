// The buff a party at Ascendant Gleam gets from a member who is not a Moonsign
// character: for 20 s after its Skill or Burst, every member's Lunar Reaction
// DMG rises with that member's scaling stat. It does not stack: a request names
// the strongest such member.
#include <algorithm>

#include "core/buff/buff.h"

namespace zelo {

namespace {

using A = AttributeName;

constexpr double kAscendantGleamCap = 0.36;

// Bonus per point of the stat each element's members raise it with.
double bonus_per_point(Element e) {
  switch (e) {
    case Element::Pyro:
    case Element::Electro:
    case Element::Cryo: return 0.009 / 100;   // ATK
    case Element::Hydro: return 0.006 / 1000;  // Max HP
    case Element::Geo: return 0.01 / 100;      // DEF
    case Element::Anemo:
    case Element::Dendro: return 0.0225 / 100;  // Elemental Mastery
    case Element::Physical: break;
  }
  return 0.0;
}

struct Options {
  double bonus;
};

std::unique_ptr<Buff> create(const OptionValues& config, const PartyState& party) {
  const double bonus = at_least(party.moonsign, Moonsign::AscendantGleam)
                           ? std::min(kAscendantGleamCap, bonus_per_point(config.element("element", Element::Pyro)) *
                                                              std::max(0.0, config.number("value")))
                           : 0.0;
  return std::make_unique<SimpleBuff<Options>>(Options{bonus}, [](const Options& o, Attribute& g) {
    if (o.bonus > 0) g.add_value(A::LunarBonus, "BUFF: 月兆·满辉", o.bonus);
  });
}

const bool registered = register_buff(BuffName::AscendantGleamBonus, {nullptr, create});

}  // namespace

}  // namespace zelo
