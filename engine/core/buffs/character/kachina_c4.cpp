// Kachina's fourth constellation: DEF for the active character in her Turbo
// Drill Field by the number of enemies in it (rate: the share of the time).
#include <algorithm>

#include "core/buff/buff.h"

namespace zelo {

namespace {

const bool registered = register_buff(
    BuffName::KachinaC4, {[](const OptionValues& o) -> std::unique_ptr<Buff> {
      constexpr double kByEnemies[4] = {0.08, 0.12, 0.16, 0.2};
      const double def = kByEnemies[std::clamp(o.integer("character_count", 1), 1, 4) - 1] * o.number("rate");
      return std::make_unique<SimpleBuff<double>>(
          def, [](const double& v, Attribute& g) { g.add_def_percentage("卡齐娜C4", v); });
    }});

}  // namespace

}  // namespace zelo
