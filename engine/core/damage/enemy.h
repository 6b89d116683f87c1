// The enemy a hit lands on.
#pragma once

#include <array>

#include "core/attribute/vocabulary.h"

namespace zelo {

struct Enemy {
  int level = 90;
  std::array<double, kElementCount> res{0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1};  // by Element

  double res_of(Element e) const { return res[static_cast<int>(e)]; }
  static Enemy default_enemy() { return {}; }
};

// Resistance multiplier for an effective resistance r.
constexpr double resistance_multiplier(double r) {
  if (r > 0.75) return 1.0 / (4.0 * r + 1.0);
  if (r > 0.0) return 1.0 - r;
  return 1.0 - r / 2.0;
}

}  // namespace zelo
