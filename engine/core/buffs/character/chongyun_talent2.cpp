// Chongyun's second passive: his last spirit blade lowers the enemy's Cryo RES by 10%.
#include "core/buff/buff.h"

namespace zelo {

namespace {

struct Options {};

const bool registered = register_buff(BuffName::ChongyunTalent2, {[](const OptionValues&) -> std::unique_ptr<Buff> {
  return std::make_unique<SimpleBuff<Options>>(Options{}, [](const Options&, Attribute& g) {
    g.add_value(AttributeName::ResMinusCryo, "BUFF: 重云-「追冰剑诀」", 0.1);
  });
}});

}  // namespace

}  // namespace zelo
