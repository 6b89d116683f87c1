// Base values by level and ascension, from the fourteen breakpoints
// 1, 20, 20+, 40, 40+, 50, 50+, 60, 60+, 70, 70+, 80, 80+, 90.
#pragma once

#include <cstdint>

namespace zelo {

// The level is widened before any arithmetic, so that no int level overflows.
template <class T>
double interpolate_breakpoints(const T (&b)[14], int level, bool ascend) {
  const double lv = level;
  if (level < 20 || (level == 20 && !ascend)) return b[0] + (b[1] - b[0]) * (lv - 1) / 19.0;
  constexpr int kLevels[] = {20, 40, 50, 60, 70, 80, 90};
  for (int i = 0; i < 6; ++i) {
    const int lo = kLevels[i], hi = kLevels[i + 1];
    const bool last = i == 5;
    if (last || level < hi || (level == hi && !ascend)) {
      const double low = b[2 + 2 * i], high = b[3 + 2 * i];
      return low + (high - low) * (lv - lo) / static_cast<double>(hi - lo);
    }
  }
  return b[13];
}

// Ascension steps completed: 0 below 40 (or 40 not ascended) up to 4 from 80+.
inline int ascension_steps(int level, bool ascend) {
  auto below = [&](int bp) { return level < bp || (level == bp && !ascend); };
  if (below(40)) return 0;
  if (below(50)) return 1;
  if (below(70)) return 2;
  if (below(80)) return 3;
  return 4;
}

}  // namespace zelo
