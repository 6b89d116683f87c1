// Shenhe: Cryo polearm. Her quills, field and passives reach the party
// through the Shenhe buffs.
#include "core/characters/cryo/shenhe_tables.h"

namespace zelo {

namespace {

const bool registered = register_character(CharacterName::Shenhe, {nullptr, rows::plain_entry<shenhe::kRows>});

}  // namespace

}  // namespace zelo
