// Mika: Cryo polearm. His Detector stacks are given through the Mika buff.
#include "core/characters/cryo/mika_tables.h"

namespace zelo {

namespace {

const bool registered = register_character(CharacterName::Mika, {nullptr, rows::plain_entry<mika::kRows>});

}  // namespace

}  // namespace zelo
