// Qiqi: Cryo sword healer. Her passives change incoming healing and energy,
// not her own attributes.
#include "core/characters/cryo/qiqi_tables.h"

namespace zelo {

namespace {

const bool registered = register_character(CharacterName::Qiqi, {nullptr, rows::plain_entry<qiqi::kRows>});

}  // namespace

}  // namespace zelo
