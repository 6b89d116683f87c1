// Bennett: Pyro sword. His burst's ATK share and his sixth constellation reach
// the party as the buffs BennettQ and BennettC6; his own entries are his rows.
#include "core/characters/pyro/bennett_tables.h"

namespace zelo {

namespace {

const bool registered = register_character(CharacterName::Bennett, {nullptr, rows::plain_entry<bennett::kRows>});

}  // namespace

}  // namespace zelo
