// Weapon base-ATK curves (integer ATK at the fourteen breakpoints) and
// sub-stat families (a stat and its value at levels 1, 20, 40, ..., 90).
#pragma once

#include "core/attribute/vocabulary.h"

namespace zelo {

struct WeaponSubStatFamily {
  StatName stat;
  double values[8];
};

inline constexpr int kWeaponAtkCurveCount = 14;
inline constexpr int kWeaponSubStatFamilyCount = 61;

extern const int kWeaponAtkCurves[kWeaponAtkCurveCount][14];
extern const WeaponSubStatFamily kWeaponSubStatFamilies[kWeaponSubStatFamilyCount];

}  // namespace zelo
