// Aloy's first passive: gaining Coil raises the other party members' ATK by 8%.
#include "core/buff/buff.h"

namespace zelo {

namespace {

struct Options {};

const bool registered = register_buff(BuffName::AloyTalent1, {[](const OptionValues&) -> std::unique_ptr<Buff> {
  return std::make_unique<SimpleBuff<Options>>(Options{}, [](const Options&, Attribute& g) {
    g.add_atk_percentage("BUFF: 埃洛伊-「战斗覆盖」", 0.08);
  });
}});

}  // namespace

}  // namespace zelo
