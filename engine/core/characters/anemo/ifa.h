// Ifa's Rescue Essentials, shared by his own effect and his party buff.
#pragma once

#include <algorithm>

namespace zelo::ifa {

// Field Medic's Vision: one point per Nightsoul point of the party; the second
// constellation adds four more per point above 60. The game's text names the
// reactions the points raise but not the bonus per point nor the base limit,
// so the bonus per point is the player's input and no limit is applied.
inline double rescue_essentials(double party_nightsoul, bool c2) {
  const double points = std::max(party_nightsoul, 0.0);
  return points + (c2 ? 4.0 * std::max(points - 60.0, 0.0) : 0.0);
}

}  // namespace zelo::ifa
