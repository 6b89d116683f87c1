// Bennett's sixth constellation: melee weapon users in his burst gain 15% Pyro
// bonus (their Pyro infusion is the request's to give).
#include "core/buff/buff.h"

namespace zelo {

namespace {

struct Options {};

const bool registered = register_buff(BuffName::BennettC6, {[](const OptionValues&) -> std::unique_ptr<Buff> {
  return std::make_unique<SimpleBuff<Options>>(Options{}, [](const Options&, Attribute& g) {
    g.add_value(AttributeName::BonusPyro, "BUFF: 班尼特-「烈火与勇气」", 0.15);
  });
}});

}  // namespace

}  // namespace zelo
