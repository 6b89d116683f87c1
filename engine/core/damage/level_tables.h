// The reaction level multiplier and the crystallize shield base, levels 1 to 100.
#pragma once

namespace zelo {

// Past 90 a character rises in two steps, to 95 and to 100; the game's
// tables hold every level, but only those two are reachable.
inline constexpr int kMaxCharacterLevel = 100;
constexpr bool is_character_level(int level) {
  return (level >= 1 && level <= 90) || level == 95 || level == 100;
}

double reaction_level_multiplier(int level);
double crystallize_shield_base(int level);

}  // namespace zelo
