// The value a property declaration binds, read from a character context.
#pragma once

#include "dsl/bytecode.h"
#include "dsl/character_context.h"

namespace zelo::dsl {

double prop_value(PropKind k, CharacterContext& c);

}  // namespace zelo::dsl
