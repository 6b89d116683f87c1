// Kujou Sara: Electro bow. Her ATK bonus and sixth constellation are given
// to the party through the KujouSaraEOrQ buff.
#include "core/characters/electro/kujou_sara_tables.h"

namespace zelo {

namespace {

const bool registered = register_character(CharacterName::KujouSara, {nullptr, rows::plain_entry<kujou_sara::kRows>});

}  // namespace

}  // namespace zelo
