// Venti's numbers shared with his target function: the burst's damage over time.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::venti {

inline constexpr rows::Param kBurstP1 = {{0.376, 0.4042, 0.4324, 0.47, 0.4982, 0.5264, 0.564, 0.6016, 0.6392, 0.6768, 0.7144, 0.752, 0.799, 0.846, 0.893}, TalentGroup::Burst};

}  // namespace zelo::venti
