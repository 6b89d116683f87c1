// The potential request's record: which potential function, with what
// parameters.
#pragma once

#include "api/json_parse.h"
#include "app/potential/artifact_eff.h"

namespace zelo {

// `PotentialFunctionInterface`: `name` ("ArtifactEff") and an optional
// `config` ("NoConfig", or {"ArtifactEff": {the twenty parameters}}).
ArtifactEffParams decode_potential_function_interface(const Json& j);

}  // namespace zelo
