// HuTao's first passive: when her skill state ends, the other party members
// gain 12% crit rate.
#include "core/buff/buff.h"

namespace zelo {

namespace {

struct Options {};

const bool registered = register_buff(BuffName::HuTaoTalent1, {[](const OptionValues&) -> std::unique_ptr<Buff> {
  return std::make_unique<SimpleBuff<Options>>(Options{}, [](const Options&, Attribute& g) {
    g.add_value(AttributeName::CriticalBase, "BUFF: 胡桃-「蝶隐之时」", 0.12);
  });
}});

}  // namespace

}  // namespace zelo
