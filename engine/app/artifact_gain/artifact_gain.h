// The gain of an objective from each candidate artifact: the set-up wears
// its artifacts, the candidate takes its slot, and the objective's change is
// given as a share of the objective without it.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "api/records.h"
#include "core/artifact/effect_config.h"

namespace zelo {

// The set-effect configuration the objective of `input` assumes when a request names none.
ArtifactEffectConfig assumed_artifact_config(const CharacterInterface& character, const WeaponInterface& weapon,
                                             const TargetFunctionInterface& tf);

// [candidate id, (objective with it - objective without it) / objective without it],
// best first (ties keep the candidates' order).
std::vector<std::pair<std::uint64_t, double>> artifact_gains(const WasmInput& input, const std::vector<Artifact>& candidates);

}  // namespace zelo
