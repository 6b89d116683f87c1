// Razor's fourth constellation: his pressed skill lowers the enemy's DEF by 15%.
#include "core/buff/buff.h"

namespace zelo {

namespace {

struct Options {};

const bool registered = register_buff(BuffName::RazorC4, {[](const OptionValues&) -> std::unique_ptr<Buff> {
  return std::make_unique<SimpleBuff<Options>>(Options{}, [](const Options&, Attribute& g) {
    g.add_value(AttributeName::DEFMinus, "BUFF: 雷泽四命-「撕咬」", 0.15);
  });
}});

}  // namespace

}  // namespace zelo
