// Random fully upgraded 5-star artifacts, drawn as the game draws them.
#pragma once

#include <random>

#include "core/artifact/artifact.h"

namespace zelo {

// The level-20 main-stat value of a 5-star artifact.
double max_main_stat_value(StatName s);

// Rewrites `a` (reusing its storage) as a new level-20 5-star artifact: three
// first sub stats with probability 2/3, else four, then five upgrades.
void simulate_artifact(Artifact& a, ArtifactSlotName slot, StatName main, ArtifactSetName set, std::mt19937_64& rng);

}  // namespace zelo
