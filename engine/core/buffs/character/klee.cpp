// Klee's party buffs: her mines lower the enemy's DEF by 23% (second
// constellation); her burst gives the party 10% Pyro bonus (sixth).
#include "core/buff/buff.h"

namespace zelo {

namespace {

using A = AttributeName;

struct Options {};

const bool c2 = register_buff(BuffName::KleeC2, {[](const OptionValues&) -> std::unique_ptr<Buff> {
  return std::make_unique<SimpleBuff<Options>>(
      Options{}, [](const Options&, Attribute& g) { g.add_value(A::DEFMinus, "BUFF: 可莉-「破破弹片」", 0.23); });
}});

const bool c6 = register_buff(BuffName::KleeC6, {[](const OptionValues&) -> std::unique_ptr<Buff> {
  return std::make_unique<SimpleBuff<Options>>(
      Options{}, [](const Options&, Attribute& g) { g.add_value(A::BonusPyro, "BUFF: 可莉-「火力全开」", 0.1); });
}});

}  // namespace

}  // namespace zelo
