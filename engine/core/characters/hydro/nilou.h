// Nilou's numbers shared with her party buff and her target function.
#pragma once

#include <algorithm>

namespace zelo::nilou {

// Bountiful Core damage bonus from Nilou's Max HP: 9% per 1000 above 30000, at most 400%.
inline double bountiful_core_bonus(double max_hp) { return std::clamp((max_hp - 30000.0) / 1000.0 * 0.09, 0.0, 4.0); }

}  // namespace zelo::nilou
