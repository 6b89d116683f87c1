// The Base DMG a Moonsign Benediction passive gives the Lunar reactions from
// its holder's stat: a share per step of the stat, up to a cap. The holder
// reads its own stat; its party buff takes the holder's stat as an option.
#pragma once

#include <algorithm>

namespace zelo {

struct Benediction {
  double per_step, step, cap;
};

// 0.7% per 100 ATK, at most 14% (Lunar-Charged holders).
inline constexpr Benediction kBenedictionAtk{0.007, 100.0, 0.14};
// 0.2% per 1,000 Max HP, at most 7% (every Lunar type).
inline constexpr Benediction kBenedictionHp{0.002, 1000.0, 0.07};
// 0.7% per 100 DEF, at most 14% (Lunar-Crystallize holders).
inline constexpr Benediction kBenedictionDef{0.007, 100.0, 0.14};
// 0.0175% per point of mastery, at most 14% (Lunar-Bloom holders).
inline constexpr Benediction kBenedictionEm{0.000175, 1.0, 0.14};

constexpr double benediction_base(const Benediction& b, double stat) {
  return std::min(std::max(stat, 0.0) / b.step * b.per_step, b.cap);
}

}  // namespace zelo
