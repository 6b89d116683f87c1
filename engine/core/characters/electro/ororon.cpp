// Ororon: Electro bow. His passives and constellations follow Nightsoul
// reactions of the party, which no option tells.
#include "core/characters/electro/ororon_tables.h"

namespace zelo {

namespace {

const bool registered = register_character(CharacterName::Ororon, {nullptr, rows::plain_entry<ororon::kRows>});

}  // namespace

}  // namespace zelo
