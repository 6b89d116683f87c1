// Jahoda's party buffs: the second passive's 100 mastery for the active member
// an Assistance Robot heals above 70% HP, and the sixth constellation's 5%
// CRIT Rate and 40% CRIT DMG for the party's Moonsign characters once her
// flask is full, at Ascendant Gleam only (the receiver's being a Moonsign
// character is the player's to say by giving the buff).
#include "core/buff/buff.h"

namespace zelo {

namespace {

using A = AttributeName;

struct Options {};

std::unique_ptr<Buff> create_talent2(const OptionValues&) {
  return std::make_unique<SimpleBuff<Options>>(Options{}, [](const Options&, Attribute& g) {
    g.add_value(A::ElementalMastery, "BUFF: 雅珂达-「蜜莓的嘉赏」", 100);
  });
}

struct Crit {
  bool on;
};

std::unique_ptr<Buff> create_c6(const OptionValues&, const PartyState& party) {
  return std::make_unique<SimpleBuff<Crit>>(Crit{at_least(party.moonsign, Moonsign::AscendantGleam)},
                                            [](const Crit& v, Attribute& g) {
                                              if (!v.on) return;
                                              g.add_value(A::CriticalBase, "BUFF: 雅珂达-「最渺小的幸运」", 0.05);
                                              g.add_value(A::CriticalDamageBase, "BUFF: 雅珂达-「最渺小的幸运」", 0.4);
                                            });
}

const bool registered =
    register_buff(BuffName::JahodaTalent2, {create_talent2}) && register_buff(BuffName::JahodaC6, {nullptr, create_c6});

}  // namespace

}  // namespace zelo
