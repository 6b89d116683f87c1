// Damage of one trigger of each transformative reaction, and crystallize.
#pragma once

#include "core/attribute/attribute.h"
#include "core/damage/enemy.h"

namespace zelo {

struct TransformativeDamage {
  double swirl_cryo = 0, swirl_hydro = 0, swirl_pyro = 0, swirl_electro = 0;
  double overload = 0, electro_charged = 0, shatter = 0, superconduct = 0;
  double bloom = 0, hyperbloom = 0, burgeon = 0, burning = 0, crystallize = 0;
};

TransformativeDamage transformative_damage(int level, Attribute& g, const Enemy& enemy);

// The mastery factor of the transformative reactions: 1 + 16·EM / (EM + 2000).
inline double transformative_mastery_factor(double em) { return 1.0 + 16.0 * em / (em + 2000.0); }

}  // namespace zelo
