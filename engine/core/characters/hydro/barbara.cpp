// Barbara: Hydro catalyst; every damage hit of hers is Hydro, her heals scale on
// Max HP plus a flat part. Her constellations bring energy and a revive only.
#include "core/characters/hydro/barbara_tables.h"

namespace zelo {

namespace {

const bool registered = register_character(CharacterName::Barbara, {nullptr, rows::plain_entry<barbara::kRows>});

}  // namespace

}  // namespace zelo
