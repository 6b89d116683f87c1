// The compiler's name lookups served by the engine's own rosters: character
// identifiers, each character's damage-entry identifiers, and skill options
// decoded as the request records decode them.
#pragma once

#include "dsl/catalog.h"

namespace zelo::dsl {

const FormulaCatalog& engine_catalog();

}  // namespace zelo::dsl
