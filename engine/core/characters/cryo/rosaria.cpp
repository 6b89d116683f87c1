// Rosaria: Cryo polearm. Striking from behind with her skill raises her crit
// rate (first passive); her burst shares crit rate with the party through the
// RosariaTalent2 buff.
#include "core/characters/cryo/rosaria_tables.h"

namespace zelo {

namespace {

using namespace rosaria;

std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues& o) {
  const bool behind = c.has_talent1 && o.flag("e_from_behind");
  return make_effect(behind, [](const bool& behind, Attribute& g) {
    if (behind) g.add_value(AttributeName::CriticalBase, "罗莎莉亚天赋1：聆听忏悔的幽影", 0.12);
  });
}

const bool registered = register_character(CharacterName::Rosaria, {create_effect, plain_entry<kRows>});

}  // namespace

}  // namespace zelo
