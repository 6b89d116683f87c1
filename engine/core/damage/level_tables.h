// The reaction level multiplier and the crystallize shield base, levels 1 to 90.
#pragma once

namespace zelo {

double reaction_level_multiplier(int level);
double crystallize_shield_base(int level);

}  // namespace zelo
