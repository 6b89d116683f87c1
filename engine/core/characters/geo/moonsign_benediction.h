// Benediction of the Lunar-Crystallize holders (Zibai, Linnea): their DEF
// raises the Base DMG of the party's Lunar-Crystallize, 0.7% per 100 DEF, at
// most 14%.
#pragma once

#include <algorithm>

namespace zelo::moonsign {

inline double crystallize_base_from_def(double def) { return std::clamp(def / 100.0 * 0.007, 0.0, 0.14); }

}  // namespace zelo::moonsign
