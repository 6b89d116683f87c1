// Albedo's party buffs: mastery after his burst (second passive), plunging
// damage in his Solar Isotoma field (C4) and damage under a Crystallize shield
// in it (C6).
#include "core/buff/buff.h"

namespace zelo {

namespace {

using A = AttributeName;

std::unique_ptr<Buff> create_talent2(const OptionValues&) {
  return std::make_unique<SimpleBuff<double>>(125.0, [](const double& v, Attribute& g) {
    g.add_value(A::ElementalMastery, "BUFF: 阿贝多-「瓶中人的天慧」", v);
  });
}

std::unique_ptr<Buff> create_c4(const OptionValues&) {
  return std::make_unique<SimpleBuff<double>>(
      0.3, [](const double& v, Attribute& g) { g.add_value(A::BonusPlungingAttack, "BUFF: 阿贝多-「神性之陨」", v); });
}

std::unique_ptr<Buff> create_c6(const OptionValues&) {
  return std::make_unique<SimpleBuff<double>>(
      0.17, [](const double& v, Attribute& g) { g.add_value(A::BonusBase, "BUFF: 阿贝多-「无垢之土」", v); });
}

const bool registered = register_buff(BuffName::AlbedoTalent2, {create_talent2}) &&
                        register_buff(BuffName::AlbedoC4, {create_c4}) &&
                        register_buff(BuffName::AlbedoC6, {create_c6});

}  // namespace

}  // namespace zelo
