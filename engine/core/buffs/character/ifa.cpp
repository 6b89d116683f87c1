// Ifa's party buff: the Swirl, Electro-Charged and Lunar-Charged bonus of his
// Rescue Essentials (first passive), from the party's Nightsoul points.
#include "core/buff/buff.h"
#include "core/characters/anemo/ifa.h"

namespace zelo {

namespace {

using A = AttributeName;

std::unique_ptr<Buff> create_talent1(const OptionValues& o) {
  const double bonus =
      ifa::rescue_essentials(o.number("nightsoul_points"), o.flag("c2")) * o.number("rescue_bonus_per_point");
  return std::make_unique<SimpleBuff<double>>(bonus, [](const double& v, Attribute& g) {
    g.add_value(A::EnhanceSwirlBase, "BUFF: 伊法-「场中医者视野」", v);
    g.add_value(A::EnhanceElectroCharged, "BUFF: 伊法-「场中医者视野」", v);
    g.add_value(A::LunarChargedBonus, "BUFF: 伊法-「场中医者视野」", v);
  });
}

const bool registered = register_buff(BuffName::IfaTalent1, {create_talent1});

}  // namespace

}  // namespace zelo
