// Beidou: Electro claymore. Her passives need a perfectly timed counter and her
// constellations act on the party or the enemy, so none of them is assumed.
#include "core/characters/electro/beidou_tables.h"

namespace zelo {

namespace {

const bool registered = register_character(CharacterName::Beidou, {nullptr, rows::plain_entry<beidou::kRows>});

}  // namespace

}  // namespace zelo
