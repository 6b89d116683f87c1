// Results of one hit, heal or shield.
#pragma once

#include <optional>

namespace zelo {

struct DamageResult {
  double critical = 0.0;
  double non_critical = 0.0;
  double expectation = 0.0;
  bool is_heal = false;
  bool is_shield = false;
};

struct DamageOutput {
  DamageResult normal;
  std::optional<DamageResult> melt, vaporize, spread, aggravate;
  bool is_heal = false;
  bool is_shield = false;
};

}  // namespace zelo
