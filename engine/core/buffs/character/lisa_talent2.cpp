// Lisa's second passive: her burst lowers the enemy's DEF by 15%.
#include "core/buff/buff.h"

namespace zelo {

namespace {

struct Options {};

const bool registered = register_buff(BuffName::LisaTalent2, {[](const OptionValues&) -> std::unique_ptr<Buff> {
  return std::make_unique<SimpleBuff<Options>>(Options{}, [](const Options&, Attribute& g) {
    g.add_value(AttributeName::DEFMinus, "BUFF: 丽莎-「静电场力」", 0.15);
  });
}});

}  // namespace

}  // namespace zelo
