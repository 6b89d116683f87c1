// Kaveh's numbers shared with his party buff: Painted Dome's Dendro Core
// burst bonus.
#pragma once

#include "core/character/character.h"

namespace zelo::kaveh {

inline constexpr TalentTable kCoreBurstBonus = {0.2749, 0.2955, 0.3161, 0.3436, 0.3642, 0.3848, 0.4123, 0.4398,
                                                0.4673, 0.4948, 0.5223, 0.5498, 0.5841, 0.6185, 0.6528};

}  // namespace zelo::kaveh
