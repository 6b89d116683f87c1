// Tartaglia: Hydro bow. In his skill's melee stance (the E entries) his normal and
// charged attacks are Hydro; Riptide hits are their own entries. His passives and
// constellations shape durations and cooldowns only.
#include "core/characters/hydro/tartaglia_tables.h"

namespace zelo {

namespace {

const bool registered =
    register_character(CharacterName::Tartaglia, {nullptr, rows::plain_entry<tartaglia::kRows>});

}  // namespace

}  // namespace zelo
