// Kamisato Ayaka's fourth constellation: her storm lowers the enemy's DEF by 30%.
#include "core/buff/buff.h"

namespace zelo {

namespace {

struct Options {};

const bool registered = register_buff(BuffName::KamisatoAyakaC4, {[](const OptionValues&) -> std::unique_ptr<Buff> {
  return std::make_unique<SimpleBuff<Options>>(Options{}, [](const Options&, Attribute& g) {
    g.add_value(AttributeName::DEFMinus, "BUFF: 神里绫华四命-「盈缺流返」", 0.3);
  });
}});

}  // namespace

}  // namespace zelo
