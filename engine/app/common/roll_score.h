// A weighted count of maximal 5-star rolls in an artifact, the measure the
// artifact ranking and the heuristic search's filter share.
#pragma once

#include <array>

#include "core/artifact/artifact.h"
#include "core/target_function/target_function.h"

namespace zelo {

// The size of one maximal 5-star roll of each stat, by StatName.
inline constexpr std::array<double, kStatCount> kRollNormalisers = {
    19,    0.058, 0.045, 299,   0.058, 23,    0.073, 0.039, 0.078, 23,
    0.065, 0.058, 0.058, 0.058, 0.058, 0.058, 0.058, 0.058, 0.0725};

// Σ weight × (the artifact's total of the stat, main stat included) / normaliser.
double weighted_roll_count(const OptimizationHint& hint, const Artifact& a);

}  // namespace zelo
