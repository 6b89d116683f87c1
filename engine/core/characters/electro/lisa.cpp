// Lisa: Electro catalyst. Her DEF shred reaches the enemy through the
// LisaTalent2 buff.
#include "core/characters/electro/lisa_tables.h"

namespace zelo {

namespace {

const bool registered = register_character(CharacterName::Lisa, {nullptr, rows::plain_entry<lisa::kRows>});

}  // namespace

}  // namespace zelo
