// The engine's catalogue: every family member with its option descriptors,
// exported for the interface so both sides share one source of truth.
#pragma once

#include "api/json_parse.h"

namespace zelo {

Json export_catalog();

}  // namespace zelo
