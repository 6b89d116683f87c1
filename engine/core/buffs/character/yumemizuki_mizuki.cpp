// Yumemizuki Mizuki's party buffs: Swirl damage from her mastery (C1,
// Twenty-Three Nights' Awaiting) and the four swirlable elements' bonuses
// from her mastery (C2).
#include "core/buff/buff.h"

namespace zelo {

namespace {

using A = AttributeName;

std::unique_ptr<Buff> create_c1(const OptionValues& o) {
  return std::make_unique<SimpleBuff<double>>(
      11.0 * o.number("em"), [](const double& v, Attribute& g) { g.add_value(A::ExtraDmgSwirl, "梦见月瑞希C1", v); });
}

std::unique_ptr<Buff> create_c2(const OptionValues& o) {
  return std::make_unique<SimpleBuff<double>>(0.0004 * o.number("em"), [](const double& v, Attribute& g) {
    for (A a : {A::BonusPyro, A::BonusHydro, A::BonusCryo, A::BonusElectro}) g.add_value(a, "梦见月瑞希C2", v);
  });
}

const bool registered = register_buff(BuffName::YumemizukiMizukiC1, {create_c1}) &&
                        register_buff(BuffName::YumemizukiMizukiC2, {create_c2});

}  // namespace

}  // namespace zelo
