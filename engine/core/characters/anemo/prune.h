// Prune's Tolling Rally, shared by her party buff and her objective.
#pragma once

#include <algorithm>

namespace zelo::prune {

// Tolling Synchronicity: 0.025% more damage per point of her ATK above 2000,
// at most 50%.
inline double tolling_rally(double atk) { return std::clamp(0.00025 * (atk - 2000.0), 0.0, 0.5); }

}  // namespace zelo::prune
