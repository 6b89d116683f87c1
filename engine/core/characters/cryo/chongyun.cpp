// Chongyun: Cryo claymore. His field's infusion and Cryo RES shred reach the
// party through the request's infusion and the ChongyunTalent2 buff.
#include "core/characters/cryo/chongyun_tables.h"

namespace zelo {

namespace {

const bool registered = register_character(CharacterName::Chongyun, {nullptr, rows::plain_entry<chongyun::kRows>});

}  // namespace

}  // namespace zelo
