// Diona's sixth constellation for a member above half HP: 200 elemental mastery.
#include "core/buff/buff.h"

namespace zelo {

namespace {

struct Options {};

const bool registered = register_buff(BuffName::DionaC6G50, {[](const OptionValues&) -> std::unique_ptr<Buff> {
  return std::make_unique<SimpleBuff<Options>>(Options{}, [](const Options&, Attribute& g) {
    g.add_value(AttributeName::ElementalMastery, "BUFF: 迪奥娜六命-「猫尾打烊之时」", 200.0);
  });
}});

}  // namespace

}  // namespace zelo
