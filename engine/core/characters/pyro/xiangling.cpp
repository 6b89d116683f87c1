// Xiangling: Pyro polearm. Her chili pepper, Guoba's Pyro shred and her sixth
// constellation reach the party as buffs; her own entries are her rows.
#include "core/characters/pyro/xiangling_tables.h"

namespace zelo {

namespace {

const bool registered =
    register_character(CharacterName::Xiangling, {nullptr, rows::plain_entry<xiangling::kRows>});

}  // namespace

}  // namespace zelo
