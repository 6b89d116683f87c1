// Yae Miko's fourth constellation: Sakura lightning raises the party's Electro bonus by 20%.
#include "core/buff/buff.h"

namespace zelo {

namespace {

struct Options {};

const bool registered = register_buff(BuffName::YaeMikoC4, {[](const OptionValues&) -> std::unique_ptr<Buff> {
  return std::make_unique<SimpleBuff<Options>>(Options{}, [](const Options&, Attribute& g) {
    g.add_value(AttributeName::BonusElectro, "BUFF: 八重神子四命-「绯樱引雷章」", 0.2);
  });
}});

}  // namespace

}  // namespace zelo
