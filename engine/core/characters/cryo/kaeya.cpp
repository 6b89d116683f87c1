// Kaeya: Cryo sword. His passives heal and make particles; his first
// constellation needs Cryo-affected targets, which no option tells.
#include "core/characters/cryo/kaeya_tables.h"

namespace zelo {

namespace {

const bool registered = register_character(CharacterName::Kaeya, {nullptr, rows::plain_entry<kaeya::kRows>});

}  // namespace

}  // namespace zelo
