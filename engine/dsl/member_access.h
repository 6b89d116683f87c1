// The `access` instruction: reading a member of a damage value.
#pragma once

#include "dsl/value.h"

namespace zelo::dsl {

// The member of `object` named by `key`; throws RuntimeFailure.
ZeloObject access_member(const ZeloObject& object, const ZeloObject& key);

}  // namespace zelo::dsl
