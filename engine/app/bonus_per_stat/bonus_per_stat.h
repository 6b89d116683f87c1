// Bonus per stat: the relative gain of the objective for one to ten more
// maximal rolls of each of ten stats, probed on one assembled graph.
#pragma once

#include <array>
#include <vector>

#include "api/records.h"

namespace zelo {

struct BonusPerStatOutput {
  static constexpr std::array<const char*, 10> kFields = {
      "atk", "atk_percentage", "def", "def_percentage", "hp", "hp_percentage",
      "critical_rate", "critical_damage", "recharge", "elemental_mastery"};
  // Per field: empty when the stat does not move the objective, else the
  // gains for k = 1 to 10 rolls.
  std::array<std::vector<double>, 10> lists;
};

BonusPerStatOutput bonus_per_stat(const WasmInput& input);

}  // namespace zelo
