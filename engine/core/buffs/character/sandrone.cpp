// Sandrone's party buffs: Base Stellar-Conduct DMG from her ATK (Light of
// Rationalisme) and the 30% Stellar-Conduct DMG of her first constellation.
#include <algorithm>

#include "core/buff/buff.h"

namespace zelo {

namespace {

using A = AttributeName;

std::unique_ptr<Buff> create_talent3(const OptionValues& o) {
  return std::make_unique<SimpleBuff<double>>(std::min(0.007 * o.number("atk") / 100.0, 0.14),
                                              [](const double& v, Attribute& g) {
                                                g.add_value(A::StellarConductBase, "BUFF: 桑多涅-「唯理为光」", v);
                                              });
}

std::unique_ptr<Buff> create_c1(const OptionValues&) {
  return std::make_unique<SimpleBuff<double>>(
      0.3, [](const double& v, Attribute& g) { g.add_value(A::StellarConductBonus, "BUFF: 桑多涅-一命", v); });
}

const bool registered = register_buff(BuffName::SandroneTalent3, {create_talent3}) &&
                        register_buff(BuffName::SandroneC1, {create_c1});

}  // namespace

}  // namespace zelo
